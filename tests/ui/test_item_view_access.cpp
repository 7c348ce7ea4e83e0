// What assistive technology reads of the item views, a TreeList (the file
// dialogs' directory list) and a Grid (the channel grid), and what it keeps:
// Qt's own reading, but one interface for each part, freed when the rows
// change or the view goes.
#include "file_dialog_fixture.h"
#include "platform/grid.h"
#include "platform/tree_list.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace {

QString StateText(const QAccessible::State& s) {
  const std::pair<const char*, bool> bits[] = {
      {"disabled", s.disabled},           {"selected", s.selected},
      {"focusable", s.focusable},         {"focused", s.focused},
      {"checkable", s.checkable},         {"checked", s.checked},
      {"readOnly", s.readOnly},           {"expanded", s.expanded},
      {"collapsed", s.collapsed},         {"expandable", s.expandable},
      {"invisible", s.invisible},         {"offscreen", s.offscreen},
      {"sizeable", s.sizeable},           {"movable", s.movable},
      {"selectable", s.selectable},       {"multiSelectable", s.multiSelectable},
      {"extSelectable", s.extSelectable}, {"active", s.active},
      {"editable", s.editable},
  };
  QStringList on;
  for (const auto& [name, set] : bits)
    if (set) on << QString::fromLatin1(name);
  return on.join(u',');
}

QString Name(QAccessibleInterface* i) { return i ? i->text(QAccessible::Name) : QStringLiteral("<none>"); }

// Everything a screen reader reads of a list and its children, one line each;
// places relative to the list's own top left corner.
QStringList Reading(QWidget* view) {
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
  if (!list) return {QStringLiteral("<no interface>")};
  const QPoint origin = view->mapToGlobal(QPoint(0, 0));
  auto place = [&](const QRect& r) {
    return r.isNull() ? QStringLiteral("none")
                      : QStringLiteral("%1,%2 %3x%4")
                            .arg(r.x() - origin.x())
                            .arg(r.y() - origin.y())
                            .arg(r.width())
                            .arg(r.height());
  };
  QStringList out;
  QAccessibleTableInterface* table = list->tableInterface();
  if (!table) return {QStringLiteral("<no table>")};
  out << QStringLiteral("list role %1 state %2 name %3 children %4 rows %5 columns %6 focus %7")
             .arg(list->role())
             .arg(StateText(list->state()), list->text(QAccessible::Name))
             .arg(list->childCount())
             .arg(table->rowCount())
             .arg(table->columnCount())
             .arg(Name(list->focusChild()));
  out << QStringLiteral("selected cells %1 rows %2 columns %3 cells %4")
             .arg(table->selectedCellCount())
             .arg(table->selectedRowCount())
             .arg(table->selectedColumnCount())
             .arg(static_cast<int>(table->selectedCells().size()));
  for (int c = 0; c < table->columnCount(); ++c)
    out << QStringLiteral("column %1 %2 selected %3")
               .arg(c)
               .arg(table->columnDescription(c))
               .arg(table->isColumnSelected(c));
  for (int r = 0; r < table->rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c) cells << Name(table->cellAt(r, c));
    out << QStringLiteral("row %1 [%2] selected %3 description %4")
               .arg(r)
               .arg(cells.join(u'|'))
               .arg(table->isRowSelected(r))
               .arg(table->rowDescription(r));
  }
  for (int k = 0; k < list->childCount(); ++k) {
    QAccessibleInterface* child = list->child(k);
    if (!child) {
      out << QStringLiteral("child %1 none").arg(k);
      continue;
    }
    QString line =
        QStringLiteral("child %1 role %2 name %3 description %4 state %5 at %6 index %7 parent %8")
            .arg(k)
            .arg(child->role())
            .arg(Name(child), child->text(QAccessible::Description), StateText(child->state()), place(child->rect()))
            .arg(list->indexOfChild(child))
            .arg(child->parent() == list);
    if (QAccessibleTableCellInterface* cell = child->tableCellInterface()) {
      // Each header named by its id, as a screen reader's bus names it (which
      // also hands a header that nothing owns yet to Qt's cache).
      auto names = [](const QList<QAccessibleInterface*>& headers) {
        QStringList said;
        for (QAccessibleInterface* h : headers) {
          (void)QAccessible::uniqueId(h);
          said << Name(h);
        }
        return said.join(u'|');
      };
      line += QStringLiteral(" cell %1,%2 extent %3x%4 selected %5 headers %6 row headers %7 table %8")
                  .arg(cell->rowIndex())
                  .arg(cell->columnIndex())
                  .arg(cell->rowExtent())
                  .arg(cell->columnExtent())
                  .arg(cell->isSelected())
                  .arg(names(cell->columnHeaderCells()), names(cell->rowHeaderCells()))
                  .arg(cell->table() == list);
    }
    if (QAccessibleActionInterface* act = child->actionInterface())
      line += QStringLiteral(" actions ") + act->actionNames().join(u',');
    if (!child->state().invisible && !child->rect().isEmpty()) {
      const QPoint centre = child->rect().center();
      line += QStringLiteral(" at its centre ") + Name(list->childAt(centre.x(), centre.y()));
    }
    out << line;
  }
  return out;
}

// A view read while it has the focus.
QStringList ReadingFocused(QWidget* view) {
  view->setFocus();
  return QTest::qWaitFor([view] { return view->hasFocus(); }) ? Reading(view) : QStringList{"<no focus>"};
}

// Two lists with the same entries: "/" > "home" > "radio" (expanded, two
// entries under it) and "tables" (collapsed, one entry), a hidden "proc"
// and a second top entry "mnt".
void Fill(QTreeWidget* t, int columns, bool header) {
  t->setColumnCount(columns);
  t->setHeaderHidden(!header);
  if (header) t->setHeaderLabels(QStringList{QStringLiteral("Folder"), QStringLiteral("Size")}.mid(0, columns));
  auto add = [&](QTreeWidgetItem* parent, const char* name) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(t);
    item->setText(0, QString::fromLatin1(name));
    if (columns > 1) item->setText(1, QString::number(qstrlen(name)));
    return item;
  };
  QTreeWidgetItem* root = add(nullptr, "/");
  QTreeWidgetItem* home = add(root, "home");
  QTreeWidgetItem* radio = add(home, "radio");
  add(radio, "old");
  add(radio, "new");
  QTreeWidgetItem* tables = add(home, "tables");
  add(tables, "x");
  add(root, "proc")->setHidden(true);
  add(nullptr, "mnt");
  t->expandAll();
  t->collapseItem(tables);
  t->setCurrentItem(radio->child(1));
}

// A QTableWidget that shows what a grid shows, as a grid is set up: for
// reading Qt's own table interface beside the grid's.
void Twin(const Grid& g, QTableWidget* t) {
  t->setColumnCount(g.Cols());
  t->setRowCount(g.Rows() - 1);
  t->setSelectionMode(g.selectionMode());
  t->setSelectionBehavior(g.selectionBehavior());
  t->setEditTriggers(g.editTriggers());
  t->verticalHeader()->setVisible(g.verticalHeader()->isVisible());
  t->verticalHeader()->setMinimumSectionSize(1);
  t->verticalHeader()->setDefaultSectionSize(g.verticalHeader()->defaultSectionSize());
  t->horizontalHeader()->setMinimumSectionSize(1);
  for (int c = 0; c < g.Cols(); ++c) {
    t->setHorizontalHeaderItem(c, g.horizontalHeaderItem(c)->clone());
    t->setColumnWidth(c, g.columnWidth(c));
    for (int r = 0; r + 1 < g.Rows(); ++r) t->setItem(r, c, g.item(r, c)->clone());
  }
  t->setCurrentCell(g.Row() - 1, g.Col());
}

// The program's view and Qt's own beside it, in one window.
template <class Ours, class Qts>
class SideBySide : public ::testing::Test {
 protected:
  SideBySide() {
    auto* layout = new QHBoxLayout(&window);
    layout->addWidget(ours = new Ours);
    layout->addWidget(qts = new Qts);
    window.resize(700, 300);
  }
  // Shown and active.
  void show() {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  QWidget window;
  Ours* ours = nullptr;
  Qts* qts = nullptr;
};

class TreeListAccessTest : public SideBySide<TreeList, QTreeWidget> {
 protected:
  QAccessibleInterface* list() const { return QAccessible::queryAccessibleInterface(ours); }
  // The entry shown in `row` of the list, column 0.
  QAccessibleInterface* entry(int row) const { return list()->tableInterface()->cellAt(row, 0); }
  QStringList selected() const {
    QStringList out;
    for (const QTreeWidgetItem* item : ours->selectedItems()) out << item->text(0);
    return out;
  }
};

}  // namespace

// A screen reader reads the list as it reads Qt's own tree view: the header
// row first (hidden here when the list has no header), then the entries in
// view, top to bottom, each with its text, state, place, row and column, the
// current entry focused; a collapsed entry's and a hidden entry's children
// are not there.
TEST_F(TreeListAccessTest, ReadsAsQtsTreeView) {
  struct Case {
    int columns;
    bool header;
  };
  for (const Case c : {Case{1, false}, Case{2, true}}) {
    SCOPED_TRACE(c.header ? "two columns under a header" : "one column, no header (the directory list)");
    ours->clear();
    qts->clear();
    Fill(ours, c.columns, c.header);
    Fill(qts, c.columns, c.header);
    show();
    const QStringList read = ReadingFocused(ours);
    EXPECT_EQ(read.join(u'\n').toStdString(), ReadingFocused(qts).join(u'\n').toStdString());
    const QString radio =
        QStringLiteral("row 2 [%1] ").arg(c.columns > 1 ? QStringLiteral("radio|5") : QStringLiteral("radio"));
    EXPECT_TRUE(std::any_of(read.begin(), read.end(), [&](const QString& line) { return line.startsWith(radio); }))
        << read.join(u'\n').toStdString();
    // Read twice, the same.
    EXPECT_EQ(ReadingFocused(ours), read);
  }
}

// Each entry has one interface while the entries stay as they are: asked
// again, as a child, as a cell, as the focused entry or at its place, it is
// the same interface under the same id. Qt's own makes a new one each time
// and keeps every one of them until the program ends.
TEST_F(TreeListAccessTest, OneInterfaceAnEntry) {
  Fill(ours, 1, false);
  show();
  QAccessibleInterface* l = list();
  const int children = l->childCount();
  ASSERT_EQ(children, 8);  // the header, "/", "home", "radio", "old", "new", "tables", "mnt"
  std::vector<QAccessible::Id> ids;
  for (int k = 0; k < children; ++k) ids.push_back(QAccessible::uniqueId(l->child(k)));
  for (int k = 0; k < children; ++k) EXPECT_EQ(QAccessible::uniqueId(l->child(k)), ids[k]) << k;
  for (int r = 0; r < l->tableInterface()->rowCount(); ++r) EXPECT_EQ(QAccessible::uniqueId(entry(r)), ids[r + 1]) << r;
  EXPECT_EQ(l->focusChild(), l->child(5));  // "new", the current entry
  const QPoint centre = entry(1)->rect().center();
  EXPECT_EQ(l->childAt(centre.x(), centre.y()), entry(1));
  QAccessibleInterface* home = entry(1);
  EXPECT_EQ(home->tableCellInterface()->columnHeaderCells(), QList<QAccessibleInterface*>{l->child(0)});
  EXPECT_EQ(std::set<QAccessible::Id>(ids.begin(), ids.end()).size(), ids.size());
}

// When the entries change (the list filled anew, an entry added or taken
// away) every entry's interface is freed, and so is every one left when the
// list goes; asked again, the entries have new ones that read the new rows.
TEST_F(TreeListAccessTest, FreedWhenTheEntriesChangeOrTheListGoes) {
  Fill(ours, 1, false);
  show();
  auto ids = [&] {
    std::vector<QAccessible::Id> out;
    for (int k = 0; k < list()->childCount(); ++k) out.push_back(QAccessible::uniqueId(list()->child(k)));
    return out;
  };
  auto gone = [](const std::vector<QAccessible::Id>& old) {
    return std::all_of(old.begin(), old.end(),
                       [](QAccessible::Id id) { return !QAccessible::accessibleInterface(id); });
  };
  struct Change {
    const char* what;
    std::function<void()> make;
    QString row1;  // what row 1 reads afterwards
  };
  const Change changes[] = {
      {"an entry added before home",
       [&] { ours->topLevelItem(0)->insertChild(0, new QTreeWidgetItem(QStringList{QStringLiteral("bin")})); },
       QStringLiteral("bin")},
      {"an entry taken away", [&] { delete ours->topLevelItem(0)->child(0); }, QStringLiteral("home")},
      {"the list filled anew",
       [&] {
         ours->clear();
         Fill(ours, 1, false);
         ours->topLevelItem(0)->child(0)->setText(0, QStringLiteral("usr"));
       },
       QStringLiteral("usr")},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    const std::vector<QAccessible::Id> before = ids();
    c.make();
    EXPECT_TRUE(gone(before));
    QAccessibleInterface* row1 = entry(1);
    ASSERT_TRUE(row1);
    EXPECT_EQ(Name(row1), c.row1);
    EXPECT_EQ(row1->tableCellInterface()->rowIndex(), 1);
  }
  // Expanding and collapsing moves entries in view but keeps their interfaces.
  QAccessibleInterface* mnt = entry(6);
  ASSERT_TRUE(mnt);
  ASSERT_EQ(Name(mnt), QStringLiteral("mnt"));
  ours->expandAll();
  EXPECT_EQ(entry(7), mnt);
  EXPECT_EQ(mnt->tableCellInterface()->rowIndex(), 7);

  const std::vector<QAccessible::Id> last = ids();
  delete ours;
  ours = nullptr;
  EXPECT_TRUE(gone(last));
}

// Toggle on an entry selects that entry (and clears it again where the list
// lets no selection be cleared only when another is selected); the selected
// rows are rows of the list as the reader counts them. Qt's own Toggle takes
// the entry's row among its siblings and selects another entry.
TEST_F(TreeListAccessTest, ToggleSelectsTheEntryItIsOn) {
  Fill(ours, 1, false);
  show();
  QAccessibleTableInterface* table = list()->tableInterface();
  auto toggle = [&](int row) { entry(row)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction()); };
  toggle(4);  // "new", the second entry under "radio"
  EXPECT_EQ(selected(), QStringList{"new"});
  EXPECT_EQ(table->selectedRows(), QList<int>{4});
  EXPECT_TRUE(table->isRowSelected(4));
  EXPECT_TRUE(entry(4)->tableCellInterface()->isSelected());
  toggle(1);
  EXPECT_EQ(selected(), QStringList{"home"});
  // Single selection: the one selected entry stays selected.
  toggle(1);
  EXPECT_EQ(selected(), QStringList{"home"});
  EXPECT_TRUE(table->selectRow(3));
  EXPECT_EQ(selected(), QStringList{"old"});
  EXPECT_FALSE(table->unselectRow(3));
  EXPECT_FALSE(table->selectRow(9));
}

// The file dialogs' directory list, read by a screen reader at every load of
// a dialog: the entries' interfaces are freed when a directory opened with
// the keys fills the list anew and when the dialog closes.
using DirectoryListAccess = FileDialogFixture;

TEST_F(DirectoryListAccess, EntriesFreedWhenTheListFillsAnewAndWhenTheDialogCloses) {
  QDir(cwd).mkpath(QStringLiteral("tables"));
  main->show();
  ParaFileDialog* d = open(Kind::Save);
  ASSERT_TRUE(d);
  d->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
  // Tab to the directory list.
  for (int i = 0; i < 8 && QApplication::focusWidget() != d->Dir1; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), d->Dir1);
  auto read = [&] {
    QAccessibleInterface* l = QAccessible::queryAccessibleInterface(d->Dir1);
    std::vector<QAccessible::Id> ids;
    QStringList names;
    for (int k = 0; k < l->childCount(); ++k) {
      ids.push_back(QAccessible::uniqueId(l->child(k)));
      names << Name(l->child(k));
    }
    return std::make_pair(ids, names);
  };
  auto gone = [](const std::vector<QAccessible::Id>& old) {
    return std::all_of(old.begin(), old.end(),
                       [](QAccessible::Id id) { return !QAccessible::accessibleInterface(id); });
  };
  const auto [first, names] = read();
  ASSERT_TRUE(names.contains(QStringLiteral("tables"))) << names.join(u',').toStdString();
  EXPECT_EQ(read().first, first);

  // Down to "tables", Enter opens it: the list is filled anew.
  QTest::keyClick(d->Dir1, Qt::Key_Down);
  QTest::keyClick(d->Dir1, Qt::Key_Return);
  ASSERT_EQ(d->Dir1_Path(), inCwd("tables"));
  EXPECT_TRUE(gone(first));
  const auto [second, inTables] = read();
  EXPECT_EQ(inTables.last(), QStringLiteral("tables"));

  QTest::mouseClick(d->Command_close, Qt::LeftButton);
  settle();
  ASSERT_FALSE(loaded(Kind::Save));
  EXPECT_TRUE(gone(second));
}

// A grid with four channels, a column left aligned and one right aligned,
// beside a Qt table that shows the same.
class GridAccessTest : public SideBySide<Grid, QTableWidget> {
 protected:
  void SetUp() override {
    ours->setFormatString(QStringLiteral("^Channel|<Name|>RX Frequency"));
    ours->setRows(5);
    for (int r = 1; r < 5; ++r) {
      ours->setTextMatrix(r, 0, QString::number(r));
      ours->setTextMatrix(r, 1, QStringLiteral("CH%1").arg(r));
      ours->setTextMatrix(r, 2, QStringLiteral("15%1.5").arg(r));
    }
    ours->setRow(3);
    ours->setCol(1);
    Twin(*ours, qts);
    show();
  }
  QAccessibleInterface* table() const { return QAccessible::queryAccessibleInterface(ours); }
  QAccessibleInterface* cellAt(int row, int column) const { return table()->tableInterface()->cellAt(row, column); }
};

// A screen reader reads the grid as it reads Qt's own table: the corner, the
// column headers, then each row's (hidden) header and its cells, each with
// its text, state, place, row, column and headers, the current cell focused.
TEST_F(GridAccessTest, ReadsAsQtsTable) {
  const QStringList read = ReadingFocused(ours);
  EXPECT_EQ(read.join(u'\n').toStdString(), ReadingFocused(qts).join(u'\n').toStdString());
  EXPECT_TRUE(read.contains(QStringLiteral("row 2 [3|CH3|153.5] selected 0 description 3")))
      << read.join(u'\n').toStdString();
  EXPECT_EQ(ReadingFocused(ours), read);
}

// A cell's column and row headers are the grid's own header interfaces, the
// same each time a screen reader asks, and so are the cells; editing a
// cell's text keeps them. Qt's own table makes new header interfaces at
// every question, which a screen reader's bus keeps until the program ends.
// When the rows are laid anew (the channel window's rebuild) they are all
// freed.
TEST_F(GridAccessTest, HeadersAndCellsKeptUntilTheRowsChange) {
  QAccessibleInterface* cell = cellAt(1, 2);
  ASSERT_TRUE(cell);
  auto columnHeader = [&] { return cell->tableCellInterface()->columnHeaderCells(); };
  auto rowHeader = [&] { return cell->tableCellInterface()->rowHeaderCells(); };
  ASSERT_EQ(columnHeader().size(), 1);
  ASSERT_EQ(rowHeader().size(), 1);
  EXPECT_EQ(columnHeader().front(), columnHeader().front());
  EXPECT_EQ(rowHeader().front(), rowHeader().front());
  // The corner, the three column headers; then row 1's header.
  EXPECT_EQ(columnHeader().front(), table()->child(3));
  EXPECT_EQ(rowHeader().front(), table()->child(8));
  EXPECT_EQ(Name(columnHeader().front()), QStringLiteral("RX Frequency"));
  EXPECT_EQ(cellAt(1, 2), cell);
  EXPECT_EQ(table()->child(11), cell);

  QAccessibleInterface* name = cellAt(1, 1);
  ours->setTextMatrix(2, 1, QStringLiteral("NEW"));
  EXPECT_EQ(cellAt(1, 1), name);
  EXPECT_EQ(Name(name), QStringLiteral("NEW"));

  std::vector<QAccessible::Id> kept;
  for (int k = 0; k < table()->childCount(); ++k) kept.push_back(QAccessible::uniqueId(table()->child(k)));
  ours->setRows(3);
  EXPECT_TRUE(
      std::none_of(kept.begin(), kept.end(), [](QAccessible::Id id) { return QAccessible::accessibleInterface(id); }));
  EXPECT_EQ(table()->tableInterface()->rowCount(), 2);
  EXPECT_EQ(Name(cellAt(1, 1)), QStringLiteral("NEW"));
}
