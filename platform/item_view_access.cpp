/*
 * Gives screen readers a table view of each Grid and TreeList. A factory, installed once, answers
 * Qt's request for an interface with a ViewAccessible, which numbers its children in one flat
 * row-by-row sequence of corner, header cells and item cells. Children are made only when first
 * asked for and are handed to Qt's accessibility cache. Their ids are kept in hashes keyed by
 * section or model index, so the same object comes back on each later request. Any change to the
 * model's rows or columns deletes every kept part, and fresh ones are made on demand afterwards.
 */
#include "platform/item_view_access.h"

#include "platform/grid.h"
#include "platform/tree_list.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>

#include <utility>

namespace {

class ViewAccessible;

// A part of the view that has no children of its own and no object: the
// corner, a header cell or a cell.
class ViewPart : public QAccessibleInterface {
 public:
  explicit ViewPart(const ViewAccessible* view) : owner_(view) {}

  // Parts are not QObjects; Qt reaches them only through the id the cache gave them when they were
  // registered.
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  // Defined after ViewAccessible, because turning the owner into a QAccessibleInterface needs its
  // complete type.
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  const ViewAccessible* owner_;  // owns this part and outlives it
};

// The corner of a table, over the row headers and left of the column headers.
class Corner : public ViewPart {
 public:
  using ViewPart::ViewPart;
  // Always valid and has no text, rectangle or state. It only fills child 0 of a table, so that
  // every row of children, the header row included, is equally wide.
  bool isValid() const override { return true; }
  QString text(QAccessible::Text) const override { return {}; }
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Pane; }
  QAccessible::State state() const override { return {}; }
};

// The header of a column or a row (hidden where the view shows no header).
class HeaderCell : public ViewPart {
 public:
  // `section` is a column number for a horizontal header and a table row number for a vertical
  // one.
  HeaderCell(const ViewAccessible* view, Qt::Orientation orientation, int section)
      : ViewPart(view), orientation_(orientation), section_(section) {}

  bool isValid() const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessible::Role role() const override {
    return orientation_ == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
  }
  QAccessible::State state() const override;

  Qt::Orientation orientation() const { return orientation_; }
  int section() const { return section_; }

 private:
  Qt::Orientation orientation_;
  int section_;
};

// One cell: an entry of a tree in one column, or a cell of a table.
class ItemCell : public ViewPart, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
 public:
  // The persistent index follows its cell through model changes and turns invalid once the cell is
  // removed, which makes isValid and all answers empty.
  ItemCell(const ViewAccessible* view, const QModelIndex& index) : ViewPart(view), index_(index) {}

  // Each base interface sits at its own address under multiple inheritance, so the pointer is cast
  // to the requested base before it becomes void*.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
    if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }
  bool isValid() const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString& text) override;
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;

  // ---- QAccessibleTableCellInterface
  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override;
  // The model's column; headers are not counted, unlike the flat child numbering.
  int columnIndex() const override { return isValid() ? index_.column() : -1; }
  int rowIndex() const override;
  // Each cell spans exactly one row and one column.
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  // The table is the view interface that owns the cell.
  QAccessibleInterface* table() const override { return parent(); }

  // ---- QAccessibleActionInterface: Toggle selects or clears the cell (its
  // row in a view that selects rows).
  QStringList actionNames() const override { return {toggleAction()}; }
  // Only Toggle acts; any other name, or a cell whose row has gone, is ignored.
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  const QPersistentModelIndex& index() const { return index_; }

 private:
  QPersistentModelIndex index_;
};

// A tree (TreeList) or a table (Grid). A table's rows are the model's rows,
// with a header row above and a header column on the left; a tree's are the
// entries in view, with a header row above.
class ViewAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  // tree_ is null for a Grid, which switches every row calculation to the table form. The model's
  // signals are connected with watch_ as their context, so they stop reaching this object once it
  // is destroyed.
  ViewAccessible(QAbstractItemView* view, QAccessible::Role role)
      : QAccessibleWidget(view, role), tree_(qobject_cast<QTreeView*>(view)) {
    // Any change of the rows or columns moves cells or takes them away: every
    // part is made anew once asked for again.
    QAbstractItemModel* m = view->model();
    const auto drop = [this] { dropParts(); };
    QObject::connect(m, &QAbstractItemModel::modelAboutToBeReset, &watch_, drop);
    QObject::connect(m, &QAbstractItemModel::layoutAboutToBeChanged, &watch_, drop);
    QObject::connect(m, &QAbstractItemModel::rowsAboutToBeRemoved, &watch_, drop);
    // Removals are handled before they happen, while the old indexes still name the old cells.
    // Insertions and moves are handled after them; the hash is emptied in both cases.
    QObject::connect(m, &QAbstractItemModel::rowsInserted, &watch_, drop);
    QObject::connect(m, &QAbstractItemModel::rowsMoved, &watch_, drop);
    QObject::connect(m, &QAbstractItemModel::columnsAboutToBeRemoved, &watch_, drop);
    QObject::connect(m, &QAbstractItemModel::columnsInserted, &watch_, drop);
    QObject::connect(m, &QAbstractItemModel::columnsMoved, &watch_, drop);
  }
  // Deletes every part still registered, so none outlives the owner that its parent() points to.
  ~ViewAccessible() override { dropParts(); }

  QAbstractItemView* view() const { return static_cast<QAbstractItemView*>(widget()); }
  QAbstractItemModel* model() const { return view()->model(); }
  bool isTree() const { return tree_ != nullptr; }

  // Only the table interface is offered; any other interface type gets null.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return nullptr;
  }
  // The description for Description; every other text type gets the view's accessible name.
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Description ? view()->accessibleDescription() : view()->accessibleName();
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
    return {};
  }

  // The children, row by row: the header row (after the corner in a table),
  // then each row (after its header in a table).
  int childCount() const override { return (rowTotal() + 1) * width(); }
  // Worked example, a Grid with 3 columns (side 1, w 4): logical 0 gives row -1, column -1, the
  // corner; 2 gives header column 1; 4 gives row header 0; 5 gives cell (0,0). For a tree with 2
  // columns (side 0, w 2), 0 is header 0 and 2 is cell (0,0).
  QAccessibleInterface* child(int logical) const override {
    const int w = width();
    if (logical < 0 || w == 0 || logical >= childCount()) return nullptr;
    // Row -1 is the header row and column -1 is the header column of a table.
    const int row = logical / w - 1, column = logical % w - side();
    if (column < 0) return row < 0 ? corner() : header(Qt::Vertical, row);
    if (row < 0) return header(Qt::Horizontal, column);
    return cell(row, column);
  }
  // Inverse of child(). A column header s sits at s + side. A row header r sits at (r+1)*width, so
  // r 0 of a 3-column Grid is at 4, as child() computes.
  int indexOfChild(const QAccessibleInterface* iface) const override {
    if (!iface || iface->parent() != this) return -1;
    if (dynamic_cast<const Corner*>(iface)) return 0;
    if (const auto* h = dynamic_cast<const HeaderCell*>(iface))
      return h->orientation() == Qt::Horizontal ? h->section() + side() : (h->section() + 1) * width();
    if (const auto* c = dynamic_cast<const ItemCell*>(iface)) return logicalIndex(c->index());
    return -1;
  }
  // x and y are screen coordinates, mapped into the viewport. Only item cells are found there;
  // headers and the corner never are.
  QAccessibleInterface* childAt(int x, int y) const override {
    const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(logicalIndex(index)) : nullptr;
  }
  // The cell at the view's current index, null when there is none.
  QAccessibleInterface* focusChild() const override {
    const QModelIndex index = view()->currentIndex();
    return index.isValid() ? child(logicalIndex(index)) : nullptr;
  }

  // ---- QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // The column is bounded here; an out-of-range row gives an invalid index inside cell(), which
  // then returns null.
  QAccessibleInterface* cellAt(int row, int column) const override {
    return column >= 0 && column < columns() ? cell(row, column) : nullptr;
  }
  int columnCount() const override { return columns(); }
  int rowCount() const override { return rowTotal(); }
  // The model's display header text for the column.
  QString columnDescription(int column) const override {
    return model()->headerData(column, Qt::Horizontal).toString();
  }
  // Goes through rowAt, so a tree's row number means the n-th entry in view rather than a model
  // row.
  QString rowDescription(int row) const override {
    const QModelIndex index = rowAt(row);
    return index.isValid() ? model()->headerData(index.row(), Qt::Vertical).toString() : QString();
  }
  // Qt counts a row or column as selected only when all of its cells are, so these counts can be
  // smaller than the cell count.
  int selectedCellCount() const override { return static_cast<int>(selection()->selectedIndexes().size()); }
  int selectedColumnCount() const override { return static_cast<int>(selection()->selectedColumns().size()); }
  int selectedRowCount() const override { return static_cast<int>(selection()->selectedRows().size()); }
  // A selected index that is not in view (under a collapsed or hidden entry) gets -1 from
  // logicalIndex, and child(-1) returns null, so it is skipped.
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> out;
    for (const QModelIndex& index : selection()->selectedIndexes())
      if (QAccessibleInterface* c = child(logicalIndex(index))) out << c;
    return out;
  }
  QList<int> selectedColumns() const override {
    QList<int> out;
    for (const QModelIndex& index : selection()->selectedColumns()) out << index.column();
    return out;
  }
  // Model rows are converted to rows in view; rows that are not shown are left out.
  QList<int> selectedRows() const override {
    QList<int> out;
    for (const QModelIndex& index : selection()->selectedRows())
      if (const int row = rowOf(index); row >= 0) out << row;
    return out;
  }
  bool isColumnSelected(int column) const override { return selection()->isColumnSelected(column, QModelIndex()); }
  bool isRowSelected(int row) const override {
    const QModelIndex index = rowAt(row);
    return index.isValid() && selection()->isRowSelected(index.row(), index.parent());
  }
  // rowAt is invalid for an out-of-range row, and select and unselect return false for that.
  bool selectRow(int row) override { return select(rowAt(row), QItemSelectionModel::Rows); }
  bool unselectRow(int row) override { return unselect(rowAt(row), QItemSelectionModel::Rows); }
  // Row 0's index stands for the column; the Columns flag widens the selection to the whole
  // column.
  bool selectColumn(int column) override {
    return select(model()->index(0, column, view()->rootIndex()), QItemSelectionModel::Columns);
  }
  bool unselectColumn(int column) override {
    return unselect(model()->index(0, column, view()->rootIndex()), QItemSelectionModel::Columns);
  }
  // Any table model change reported by Qt discards every kept part, as the model's own signals do.
  void modelChange(QAccessibleTableModelChangeEvent*) override { dropParts(); }

  // ---- for the parts
  int rowOf(const QModelIndex& index) const {
    if (!isTree()) return index.isValid() && index.parent() == view()->rootIndex() ? index.row() : -1;
    return static_cast<int>(rows().indexOf(index.siblingAtColumn(0)));
  }
  QItemSelectionModel* selection() const { return view()->selectionModel(); }
  QHeaderView* headerView(Qt::Orientation o) const;
  // Column and row headers are kept in separate hashes, since both are keyed only by section
  // number.
  QAccessibleInterface* header(Qt::Orientation o, int section) const {
    return kept(o == Qt::Horizontal ? columnHeaders_ : rowHeaders_, section,
                [&] { return new HeaderCell(this, o, section); });
  }
  // Toggle: the cell, or its row or column where the view selects those.
  void toggle(const QModelIndex& index) {
    const auto behaviour = view()->selectionBehavior();
    const QItemSelectionModel::SelectionFlags whole =
        behaviour == QAbstractItemView::SelectRows      ? QItemSelectionModel::Rows
        : behaviour == QAbstractItemView::SelectColumns ? QItemSelectionModel::Columns
                                                        : QItemSelectionModel::NoUpdate;
    if (selection()->isSelected(index))
      unselect(index, whole);
    else
      select(index, whole);
  }

 private:
  int columns() const { return model()->columnCount(view()->rootIndex()); }
  // The header column on the left of a table.
  int side() const { return isTree() ? 0 : 1; }
  // Zero when the model has no columns, so childCount is 0 and child() never divides by zero, even
  // when rows exist.
  int width() const { return columns() == 0 ? 0 : columns() + side(); }
  int rowTotal() const { return isTree() ? static_cast<int>(rows().size()) : model()->rowCount(view()->rootIndex()); }
  // Out-of-range rows give an invalid index: the model's own for a table, an empty QModelIndex for
  // a tree.
  QModelIndex rowAt(int row) const {
    if (!isTree()) return model()->index(row, 0, view()->rootIndex());
    const QModelIndexList shown = rows();
    return row >= 0 && row < shown.size() ? shown[row] : QModelIndex();
  }
  // Worked example, Grid with 3 columns: the index at row 2, column 1 gives (2+1)*4 + 1 + 1 = 14,
  // and child(14) reads back row 2, column 1.
  int logicalIndex(const QModelIndex& index) const {
    const int row = rowOf(index);
    return row < 0 ? -1 : (row + 1) * width() + side() + index.column();
  }
  // A tree's entries in view, top to bottom: an expanded entry's children under it.
  QModelIndexList rows() const {
    QModelIndexList out;
    addRows(view()->rootIndex(), out);
    return out;
  }
  // Depth first: a hidden entry is skipped together with its children, and a collapsed entry's
  // children are not visited.
  void addRows(const QModelIndex& parent, QModelIndexList& out) const {
    for (int r = 0; r < model()->rowCount(parent); ++r) {
      if (tree_->isRowHidden(r, parent)) continue;
      const QModelIndex index = model()->index(r, 0, parent);
      out << index;
      if (tree_->isExpanded(index)) addRows(index, out);
    }
  }
  // The corner is the only entry in its hash, under key 0.
  QAccessibleInterface* corner() const {
    return kept(corner_, 0, [&] { return new Corner(this); });
  }
  // rowAt then siblingAtColumn: an invalid row or column yields null rather than a part.
  QAccessibleInterface* cell(int row, int column) const {
    const QModelIndex index = rowAt(row).siblingAtColumn(column);
    if (!index.isValid()) return nullptr;
    return kept(cells_, index, [&] { return new ItemCell(this, index); });
  }

  // Selecting and clearing as the mouse and the keys do: a single selection
  // is cleared first, and its last selected cell stays selected.
  bool select(const QModelIndex& index, QItemSelectionModel::SelectionFlags whole) {
    if (!index.isValid() || !selectable()) return false;
    const auto mode = view()->selectionMode();
    if (mode != QAbstractItemView::MultiSelection && mode != QAbstractItemView::ExtendedSelection)
      view()->clearSelection();
    selection()->select(index, QItemSelectionModel::Select | whole);
    return true;
  }
  // Refuses to clear the last selected item in Single or Contiguous mode. Example: one cell
  // selected under SingleSelection gives selected 1, so the call returns false and the cell stays
  // selected.
  bool unselect(const QModelIndex& index, QItemSelectionModel::SelectionFlags whole) {
    if (!index.isValid() || !selectable()) return false;
    const auto mode = view()->selectionMode();
    const int selected = whole == QItemSelectionModel::Rows      ? selectedRowCount()
                         : whole == QItemSelectionModel::Columns ? selectedColumnCount()
                                                                 : selectedCellCount();
    if ((mode == QAbstractItemView::SingleSelection || mode == QAbstractItemView::ContiguousSelection) && selected <= 1)
      return false;
    selection()->select(index, QItemSelectionModel::Deselect | whole);
    return true;
  }
  bool selectable() const { return selection() && view()->selectionMode() != QAbstractItemView::NoSelection; }

  // The part kept under `key`, made (and handed to Qt's cache, which gives it
  // its id) the first time it is asked for.
  template <class Key, class Make>
  static QAccessibleInterface* kept(QHash<Key, QAccessible::Id>& ids, const Key& key, Make make) {
    if (const auto it = ids.constFind(key); it != ids.constEnd())
      if (QAccessibleInterface* iface = QAccessible::accessibleInterface(*it)) return iface;
    QAccessibleInterface* iface = make();
    ids.insert(key, QAccessible::registerAccessibleInterface(iface));
    return iface;
  }
  // The hashes are emptied before anything is deleted, so a re-entrant request during deletion
  // finds nothing stale and makes new parts.
  void dropParts() {
    // Taken out first: deleting an interface can ask this one again.
    const QHash<QModelIndex, QAccessible::Id> cells = std::exchange(cells_, {});
    for (const QAccessible::Id id : cells) QAccessible::deleteAccessibleInterface(id);
    for (QHash<int, QAccessible::Id>* parts : {&columnHeaders_, &rowHeaders_, &corner_})
      for (const QAccessible::Id id : std::exchange(*parts, {})) QAccessible::deleteAccessibleInterface(id);
  }

  QTreeView* tree_;  // the view, when it is a tree
  // Cells keyed by their index as it was when they were made: any change of
  // the rows or columns drops them all before an index can name another cell.
  mutable QHash<QModelIndex, QAccessible::Id> cells_;
  mutable QHash<int, QAccessible::Id> columnHeaders_, rowHeaders_, corner_;
  QObject watch_;  // the model's signals reach this interface while it lives
};

// const_cast because Qt's parent() returns a non-const pointer; parts are reached through const
// methods of their owner.
QAccessibleInterface* ViewPart::parent() const { return const_cast<ViewAccessible*>(owner_); }

// A tree has no row header, so its vertical headers have no rectangle or state. The views reaching
// here are otherwise Grids, which are table views.
QHeaderView* ViewAccessible::headerView(Qt::Orientation o) const {
  if (tree_) return o == Qt::Horizontal ? tree_->header() : nullptr;
  const auto* table = static_cast<const QTableView*>(view());
  return o == Qt::Horizontal ? table->horizontalHeader() : table->verticalHeader();
}

// ---- HeaderCell

bool HeaderCell::isValid() const {
  // For a tree only horizontal headers are ever made, because side() is 0 and no column is
  // negative in child().
  if (!owner_->isValid() || section_ < 0) return false;
  const QModelIndex root = owner_->view()->rootIndex();
  return section_ <
         (orientation_ == Qt::Horizontal ? owner_->model()->columnCount(root) : owner_->model()->rowCount(root));
}
// The accessible name falls back to the display text when the model gives no accessible text.
QString HeaderCell::text(QAccessible::Text t) const {
  if (!isValid()) return {};
  const QAbstractItemModel* m = owner_->model();
  if (t == QAccessible::Name) {
    const QString name = m->headerData(section_, orientation_, Qt::AccessibleTextRole).toString();
    return name.isEmpty() ? m->headerData(section_, orientation_, Qt::DisplayRole).toString() : name;
  }
  if (t == QAccessible::Description)
    return m->headerData(section_, orientation_, Qt::AccessibleDescriptionRole).toString();
  return {};
}
// The header's screen origin plus the section's position along it; across, the rectangle spans the
// whole header.
QRect HeaderCell::rect() const {
  const QHeaderView* h = isValid() ? owner_->headerView(orientation_) : nullptr;
  if (!h) return {};
  const QPoint zero = h->mapToGlobal(QPoint(0, 0));
  const int at = h->sectionPosition(section_), size = h->sectionSize(section_);
  return orientation_ == Qt::Horizontal ? QRect(zero.x() + at, zero.y(), size, h->height())
                                        : QRect(zero.x(), zero.y() + at, h->width(), size);
}
// Grid hides its vertical header, so its row headers report invisible.
QAccessible::State HeaderCell::state() const {
  QAccessible::State s;
  if (const QHeaderView* h = isValid() ? owner_->headerView(orientation_) : nullptr) {
    s.invisible = !h->testAttribute(Qt::WA_WState_Visible);
    s.disabled = !h->isEnabled();
  }
  return s;
}

// ---- ItemCell

bool ItemCell::isValid() const { return owner_->isValid() && index_.isValid(); }
QAccessible::Role ItemCell::role() const { return owner_->isTree() ? QAccessible::TreeItem : QAccessible::Cell; }
// The same fallback as header cells: accessible text first, then the display text.
QString ItemCell::text(QAccessible::Text t) const {
  if (!isValid()) return {};
  if (t == QAccessible::Name) {
    const QString name = index_.data(Qt::AccessibleTextRole).toString();
    return name.isEmpty() ? index_.data(Qt::DisplayRole).toString() : name;
  }
  if (t == QAccessible::Description) return index_.data(Qt::AccessibleDescriptionRole).toString();
  return {};
}
// Only editable items take the text; Grid's cells are made only enabled and selectable, so its
// cells ignore this.
void ItemCell::setText(QAccessible::Text, const QString& text) {
  if (isValid() && (index_.flags() & Qt::ItemIsEditable)) owner_->model()->setData(index_, text);
}
// visualRect is in viewport coordinates; a null rectangle, for an item not laid out, is returned
// unmoved.
QRect ItemCell::rect() const {
  if (!isValid()) return {};
  const QAbstractItemView* view = owner_->view();
  QRect r = view->visualRect(index_);
  if (!r.isNull()) r.translate(view->viewport()->mapToGlobal(QPoint(0, 0)));
  return r;
}
// A cell counts as invisible when its screen rectangle misses the view's whole widget area,
// headers included.
QAccessible::State ItemCell::state() const {
  QAccessible::State s;
  if (!isValid()) return s;
  const QAbstractItemView* view = owner_->view();
  const QRect shown(view->mapToGlobal(QPoint(0, 0)), view->size());
  if (!shown.intersects(rect())) s.invisible = true;
  s.selected = view->selectionModel()->isSelected(index_);
  s.focused = view->selectionModel()->currentIndex() == index_;
  const QVariant check = index_.data(Qt::CheckStateRole);
  s.checked = check.toInt() == Qt::Checked;
  const Qt::ItemFlags flags = index_.flags();
  s.checkable = (flags & Qt::ItemIsUserCheckable) && check.isValid();
  if (flags & Qt::ItemIsSelectable) {
    s.selectable = true;
    s.focusable = true;
    s.multiSelectable = view->selectionMode() == QAbstractItemView::MultiSelection;
    s.extSelectable = view->selectionMode() == QAbstractItemView::ExtendedSelection;
  }
  // Expansion state only applies to trees; table cells leave both flags clear.
  if (const auto* tree = qobject_cast<const QTreeView*>(view)) {
    s.expandable = view->model()->hasChildren(index_);
    s.expanded = tree->isExpanded(index_);
  }
  return s;
}
bool ItemCell::isSelected() const { return isValid() && owner_->selection()->isSelected(index_); }
QList<QAccessibleInterface*> ItemCell::columnHeaderCells() const {
  if (!isValid()) return {};
  return {owner_->header(Qt::Horizontal, index_.column())};
}
// A tree has no row headers; a table's row header section is the model row.
QList<QAccessibleInterface*> ItemCell::rowHeaderCells() const {
  if (!isValid() || owner_->isTree()) return {};
  return {owner_->header(Qt::Vertical, index_.row())};
}
int ItemCell::rowIndex() const { return isValid() ? owner_->rowOf(index_) : -1; }
void ItemCell::doAction(const QString& actionName) {
  if (actionName == toggleAction() && isValid()) const_cast<ViewAccessible*>(owner_)->toggle(index_);
}

// Qt calls this with the object's class name; other classes get null and are left to Qt's other
// factories. The qobject_cast guards against an object whose type does not match the name.
QAccessibleInterface* ItemViewAccess(const QString& className, QObject* object) {
  if (className == QLatin1String("TreeList"))
    if (auto* list = qobject_cast<TreeList*>(object)) return new ViewAccessible(list, QAccessible::Tree);
  if (className == QLatin1String("Grid"))
    if (auto* grid = qobject_cast<Grid*>(object)) return new ViewAccessible(grid, QAccessible::Table);
  return nullptr;
}

}  // namespace

// Grid's constructor calls this for every grid; the function-local static runs its initializer
// only once, so the factory is installed a single time.
void InstallItemViewAccess() {
  static const bool installed = [] {
    QAccessible::installFactory(&ItemViewAccess);
    return true;
  }();
  (void)installed;
}
