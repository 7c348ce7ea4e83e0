/*
 * Presents a TreeList to assistive technology as a table. TreeListAccessible answers for the list
 * itself: its children are one HeaderCell per column, then one ItemCell per column for each entry
 * in view. Each part is made the first time it is asked for, handed to Qt's cache, and recorded by
 * its id in a hash keyed by column or model index, so every later request gets the same interface.
 * A model signal for added, removed, moved or reset rows or columns, a table model change, or the
 * list interface's own deletion deletes every recorded part through the cache. Row numbers are
 * positions in rows(), the walk of the entries in view, and the selection calls convert between
 * these positions and the model's rows. TreeListAccess is the factory that makes the list's
 * interface, and InstallTreeListAccess registers it once.
 */
#include "platform/tree_list_access.h"

#include "platform/tree_list.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>

#include <utility>

namespace {

// Declared ahead because the parts point back to the list's interface; ListPart::parent is defined
// once this type is complete.
class TreeListAccessible;

// A part of the list that has no children of its own and no object: a
// header cell or an entry's cell.
class ListPart : public QAccessibleInterface {
 public:
  // The part stores a const pointer to the list's interface, and parent() casts away the const to
  // return it.
  explicit ListPart(const TreeListAccessible* list) : list_(list) {}

  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  // A part has no children, so no interface is ever found among them.
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

 protected:
  const TreeListAccessible* list_;  // owns this part and outlives it
};

// The header cell above a column (hidden when the list shows no header).
class HeaderCell : public ListPart {
 public:
  // column_ is a model column under the list's root, and it is also this header's child index (0
  // to columns-1).
  HeaderCell(const TreeListAccessible* list, int column) : ListPart(list), column_(column) {}

  // Once its column is gone, the header stays invalid until dropCells deletes it.
  bool isValid() const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
  QAccessible::State state() const override;

  int column() const { return column_; }

 private:
  int column_;
};

// One entry, in one column.
class ItemCell : public ListPart, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
 public:
  // The persistent index follows its entry when rows move and becomes invalid when the entry is
  // removed, so the cell reports invalid from then on.
  ItemCell(const TreeListAccessible* list, const QModelIndex& index) : ListPart(list), index_(index) {}

  // Only the table-cell and action interfaces are exposed; any other type gets null.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
    if (t == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }
  bool isValid() const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString& text) override;
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::TreeItem; }
  QAccessible::State state() const override;

  // ---- QAccessibleTableCellInterface
  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  // The model column is also the cell's place in its row, because every row has columns() cells.
  int columnIndex() const override { return isValid() ? index_.column() : -1; }
  int rowIndex() const override;
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  // The table is the list's interface, which is also the cell's parent.
  QAccessibleInterface* table() const override { return parent(); }

  // ---- QAccessibleActionInterface: Toggle selects or clears the entry's row.
  QStringList actionNames() const override { return {toggleAction()}; }
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  const QPersistentModelIndex& index() const { return index_; }

 private:
  QPersistentModelIndex index_;
};

class TreeListAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  // The list is given the Tree role, and its table interface is this object.
  explicit TreeListAccessible(TreeList* list) : QAccessibleWidget(list, QAccessible::Tree) {
    // Any change of the rows moves entries or takes them away: every cell is
    // made anew once asked for again.
    QAbstractItemModel* m = list->model();
    const auto drop = [this] { dropCells(); };
    // watch_ is the context of each connection, so the signals stop reaching dropCells once this
    // interface is deleted. Removals, resets, layout changes and column removals are caught before
    // they happen; insertions and moves are caught afterwards.
    QObject::connect(m, &QAbstractItemModel::modelAboutToBeReset, &watch_, drop);
    QObject::connect(m, &QAbstractItemModel::layoutAboutToBeChanged, &watch_, drop);
    QObject::connect(m, &QAbstractItemModel::rowsAboutToBeRemoved, &watch_, drop);
    QObject::connect(m, &QAbstractItemModel::rowsInserted, &watch_, drop);
    QObject::connect(m, &QAbstractItemModel::rowsMoved, &watch_, drop);
    QObject::connect(m, &QAbstractItemModel::columnsAboutToBeRemoved, &watch_, drop);
    QObject::connect(m, &QAbstractItemModel::columnsInserted, &watch_, drop);
    QObject::connect(m, &QAbstractItemModel::columnsMoved, &watch_, drop);
  }
  // Every part that is still recorded is deleted through Qt's cache, so that no part outlives the
  // list_ pointer it holds.
  ~TreeListAccessible() override { dropCells(); }

  TreeList* list() const { return static_cast<TreeList*>(widget()); }
  QAbstractItemModel* model() const { return list()->model(); }

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return nullptr;
  }
  // Description returns the widget's accessible description; every other text kind returns its
  // accessible name.
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Description ? list()->accessibleDescription() : list()->accessibleName();
  }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
    return {};
  }

  // The children: the header row, then every entry in view, each row as many
  // cells as there are columns.
  int childCount() const override { return (static_cast<int>(rows().size()) + 1) * columns(); }
  // With 2 columns, child 0 and child 1 are the headers. For child 5, 5 / 2 - 1 = 1 is the second
  // entry in view and 5 % 2 = 1 is its second column. With no columns there are no children, even
  // when entries exist.
  QAccessibleInterface* child(int logical) const override {
    const int cols = columns();
    if (logical < 0 || cols == 0) return nullptr;
    if (logical < cols) return header(logical);
    return cell(logical / cols - 1, logical % cols);
  }
  // Only this list's own parts are found. A cell is found at the current place of its entry, or
  // gets -1 once that entry is out of view (collapsed or hidden).
  int indexOfChild(const QAccessibleInterface* iface) const override {
    if (!iface || iface->parent() != this) return -1;
    if (const auto* h = dynamic_cast<const HeaderCell*>(iface)) return h->column();
    if (const auto* c = dynamic_cast<const ItemCell*>(iface)) return logicalIndex(c->index());
    return -1;
  }
  // The screen point is mapped into the viewport, so only entries' cells are found; a point on no
  // entry gives null.
  QAccessibleInterface* childAt(int x, int y) const override {
    const QModelIndex index = list()->indexAt(list()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(logicalIndex(index)) : nullptr;
  }
  // The current entry's cell, made now if it was never asked for.
  QAccessibleInterface* focusChild() const override {
    const QModelIndex index = list()->currentIndex();
    return index.isValid() ? child(logicalIndex(index)) : nullptr;
  }

  // ---- QAccessibleTableInterface: rows are the entries in view, top to bottom.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  // The row is range-checked by cell() through rowAt.
  QAccessibleInterface* cellAt(int row, int column) const override {
    return column >= 0 && column < columns() ? cell(row, column) : nullptr;
  }
  int columnCount() const override { return columns(); }
  int rowCount() const override { return static_cast<int>(rows().size()); }
  QString columnDescription(int column) const override {
    return model()->headerData(column, Qt::Horizontal).toString();
  }
  // The vertical header is asked for the entry's row among its siblings, not for its place in
  // view.
  QString rowDescription(int row) const override {
    const QModelIndex index = rowAt(row);
    return index.isValid() ? model()->headerData(index.row(), Qt::Vertical).toString() : QString();
  }
  int selectedCellCount() const override { return static_cast<int>(selection()->selectedIndexes().size()); }
  int selectedColumnCount() const override { return static_cast<int>(selection()->selectedColumns().size()); }
  int selectedRowCount() const override { return static_cast<int>(selection()->selectedRows().size()); }
  // A selected entry that is not in view has logical index -1, so child() gives null and the entry
  // is left out.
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
  // Each selected row is turned into its place in view; selected entries under a collapsed parent
  // are left out.
  QList<int> selectedRows() const override {
    const QModelIndexList shown = rows();
    QList<int> out;
    for (const QModelIndex& index : selection()->selectedRows()) {
      const auto at = shown.indexOf(index.siblingAtColumn(0));
      if (at >= 0) out << static_cast<int>(at);
    }
    return out;
  }
  // Only columns at the top level of the model are asked about.
  bool isColumnSelected(int column) const override { return selection()->isColumnSelected(column, QModelIndex()); }
  // The place in view is turned into the entry, and the selection is asked about that entry's row
  // under its own parent.
  bool isRowSelected(int row) const override {
    const QModelIndex index = rowAt(row);
    return index.isValid() && selection()->isRowSelected(index.row(), index.parent());
  }
  // Both calls take the row's place in view; a row out of range gives an invalid index, which the
  // helpers refuse.
  bool selectRow(int row) override { return selectRowAt(rowAt(row)); }
  bool unselectRow(int row) override { return unselectRowAt(rowAt(row)); }
  // This is refused when the root has no row or nothing can be selected, or when the view selects
  // whole rows. Single selection is cleared first, and then the column is selected at the top
  // level.
  bool selectColumn(int column) override {
    const QModelIndex index = model()->index(0, column, list()->rootIndex());
    if (!index.isValid() || !selectable() || list()->selectionBehavior() == QAbstractItemView::SelectRows) return false;
    if (list()->selectionMode() == QAbstractItemView::SingleSelection) list()->clearSelection();
    selection()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Columns);
    return true;
  }
  // This is refused when canClear forbids it, for example when the last selected row is in single
  // selection.
  bool unselectColumn(int column) override {
    const QModelIndex index = model()->index(0, column, list()->rootIndex());
    if (!index.isValid() || !selectable() || !canClear()) return false;
    selection()->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
    return true;
  }
  void modelChange(QAccessibleTableModelChangeEvent*) override { dropCells(); }

  // ---- for the cells
  // The entries in view, top to bottom: an expanded entry's children under it.
  QModelIndexList rows() const {
    // The walk is done anew at every call, so each row number is counted against the entries in
    // view at that moment.
    QModelIndexList out;
    addRows(list()->rootIndex(), out);
    return out;
  }
  // The entry's column-0 sibling is looked up in rows(); -1 means the entry is not in view.
  int rowOf(const QModelIndex& index) const { return static_cast<int>(rows().indexOf(index.siblingAtColumn(0))); }
  // For example, with row 1, column 1 and 2 columns, (1 + 1) * 2 + 1 = 5, which is the child index
  // that child() decodes back.
  int logicalIndex(const QModelIndex& index) const {
    const int row = rowOf(index);
    return row < 0 ? -1 : (row + 1) * columns() + index.column();
  }
  QItemSelectionModel* selection() const { return list()->selectionModel(); }
  // In every mode except multi and extended selection, the selection is cleared first, so only
  // this row ends up selected. Rows extends the selection across the entry's columns.
  bool selectRowAt(const QModelIndex& index) {
    if (!index.isValid() || !selectable() || list()->selectionBehavior() == QAbstractItemView::SelectColumns)
      return false;
    if (list()->selectionMode() != QAbstractItemView::MultiSelection &&
        list()->selectionMode() != QAbstractItemView::ExtendedSelection)
      list()->clearSelection();
    selection()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return true;
  }
  // Deselect with Rows clears every column of the entry's row.
  bool unselectRowAt(const QModelIndex& index) {
    if (!index.isValid() || !selectable() || !canClear()) return false;
    selection()->select(index, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return true;
  }
  // The header is kept by column, so a cell's columnHeaderCells returns the same interface at
  // every question.
  QAccessibleInterface* header(int column) const {
    return kept(headers_, column, [&] { return new HeaderCell(this, column); });
  }

 private:
  // The root's column count is used as the width of every row, nested ones included.
  int columns() const { return model()->columnCount(list()->rootIndex()); }
  // A negative or too-large row gives an invalid index.
  QModelIndex rowAt(int row) const {
    const QModelIndexList shown = rows();
    return row >= 0 && row < shown.size() ? shown[row] : QModelIndex();
  }
  // An invalid row, or a column the entry does not have, gives an invalid index and so null.
  QAccessibleInterface* cell(int row, int column) const {
    const QModelIndex index = rowAt(row).siblingAtColumn(column);
    if (!index.isValid()) return nullptr;
    return kept(cells_, index, [&] { return new ItemCell(this, index); });
  }
  // The walk is depth first: A expanded with children A1 and A2, then B, gives A, A1, A2, B. A
  // hidden row is skipped together with all of its children.
  void addRows(const QModelIndex& parent, QModelIndexList& out) const {
    for (int r = 0; r < model()->rowCount(parent); ++r) {
      if (list()->isRowHidden(r, parent)) continue;
      const QModelIndex index = model()->index(r, 0, parent);
      out << index;
      if (list()->isExpanded(index)) addRows(index, out);
    }
  }
  // Nothing is selectable without a selection model, or in NoSelection mode.
  bool selectable() const { return selection() && list()->selectionMode() != QAbstractItemView::NoSelection; }
  // In single and contiguous selection, the last selected row stays selected,
  // as with the mouse and the keys.
  bool canClear() const {
    // For example, in single selection with one selected row this gives false, so unselectRow and
    // Toggle leave that row selected.
    const auto mode = list()->selectionMode();
    return (mode != QAbstractItemView::SingleSelection && mode != QAbstractItemView::ContiguousSelection) ||
           selectedRowCount() > 1;
  }

  // The cell kept under `key`, made (and handed to Qt's cache, which gives
  // it its id) the first time it is asked for.
  template <class Key, class Make>
  static QAccessibleInterface* kept(QHash<Key, QAccessible::Id>& ids, const Key& key, Make make) {
    // When an id is recorded but Qt's cache no longer has its interface, a new part is made and
    // its id replaces the old one.
    if (const auto it = ids.constFind(key); it != ids.constEnd())
      if (QAccessibleInterface* iface = QAccessible::accessibleInterface(*it)) return iface;
    QAccessibleInterface* iface = make();
    // The cache owns the part from here on; dropCells deletes it by its id.
    ids.insert(key, QAccessible::registerAccessibleInterface(iface));
    return iface;
  }
  void dropCells() {
    // Taken out first: deleting an interface can ask this one again.
    const QHash<QModelIndex, QAccessible::Id> cells = std::exchange(cells_, {});
    const QHash<int, QAccessible::Id> headers = std::exchange(headers_, {});
    for (const QAccessible::Id id : cells) QAccessible::deleteAccessibleInterface(id);
    for (const QAccessible::Id id : headers) QAccessible::deleteAccessibleInterface(id);
  }

  // Keyed by the entry's index as it was when the cell was made: any change
  // of the rows drops them all before an index can name another entry.
  mutable QHash<QModelIndex, QAccessible::Id> cells_;
  // The header parts, keyed by column.
  mutable QHash<int, QAccessible::Id> headers_;
  QObject watch_;  // the model's signals reach this interface while it lives
};

// The const is cast away because QAccessibleInterface::parent returns a non-const pointer.
QAccessibleInterface* ListPart::parent() const { return const_cast<TreeListAccessible*>(list_); }

// ---- HeaderCell

bool HeaderCell::isValid() const {
  // The header is valid while the list's interface is, and while its column is below the root's
  // column count.
  return list_->isValid() && column_ >= 0 && column_ < list_->model()->columnCount(list_->list()->rootIndex());
}
QString HeaderCell::text(QAccessible::Text t) const {
  if (!isValid()) return {};
  const QAbstractItemModel* m = list_->model();
  if (t == QAccessible::Name) {
    // The accessible text role is used if set, else the header's displayed text.
    const QString name = m->headerData(column_, Qt::Horizontal, Qt::AccessibleTextRole).toString();
    return name.isEmpty() ? m->headerData(column_, Qt::Horizontal, Qt::DisplayRole).toString() : name;
  }
  if (t == QAccessible::Description)
    return m->headerData(column_, Qt::Horizontal, Qt::AccessibleDescriptionRole).toString();
  return {};
}
// The header's global origin is offset by the section's position. For example, a section at 120
// with width 80, on a header at global (300, 200) and 24 high, gives (420, 200, 80, 24).
QRect HeaderCell::rect() const {
  if (!isValid()) return {};
  const QHeaderView* h = list_->list()->header();
  const QPoint zero = h->mapToGlobal(QPoint(0, 0));
  return {zero.x() + h->sectionPosition(column_), zero.y(), h->sectionSize(column_), h->height()};
}
// When the list hides its header, every header cell reports invisible; disabled follows the
// header's enabled state.
QAccessible::State HeaderCell::state() const {
  QAccessible::State s;
  if (!isValid()) return s;
  const QHeaderView* h = list_->list()->header();
  s.invisible = !h->testAttribute(Qt::WA_WState_Visible);
  s.disabled = !h->isEnabled();
  return s;
}

// ---- ItemCell

bool ItemCell::isValid() const { return list_->isValid() && index_.isValid(); }
// The accessible text role is used if set, else the entry's displayed text.
QString ItemCell::text(QAccessible::Text t) const {
  if (!isValid()) return {};
  if (t == QAccessible::Name) {
    const QString name = index_.data(Qt::AccessibleTextRole).toString();
    return name.isEmpty() ? index_.data(Qt::DisplayRole).toString() : name;
  }
  if (t == QAccessible::Description) return index_.data(Qt::AccessibleDescriptionRole).toString();
  return {};
}
// Text is written only to editable entries, through the model's setData with its default role.
void ItemCell::setText(QAccessible::Text, const QString& text) {
  if (isValid() && (index_.flags() & Qt::ItemIsEditable)) list_->model()->setData(index_, text);
}
// visualRect is in viewport coordinates and is moved to screen coordinates; a null rect, such as
// an entry under a collapsed parent, is returned null.
QRect ItemCell::rect() const {
  if (!isValid()) return {};
  const TreeList* view = list_->list();
  QRect r = view->visualRect(index_);
  if (!r.isNull()) r.translate(view->viewport()->mapToGlobal(QPoint(0, 0)));
  return r;
}
// The cell is invisible when its rect misses the view's screen rectangle, which includes a null
// rect. It is checkable only with both the user-checkable flag and a check-state value. The
// selection states are set only for selectable entries.
QAccessible::State ItemCell::state() const {
  QAccessible::State s;
  if (!isValid()) return s;
  const TreeList* view = list_->list();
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
  s.expandable = view->model()->hasChildren(index_);
  s.expanded = view->isExpanded(index_);
  return s;
}
// This asks about this cell's own index, not about its whole row.
bool ItemCell::isSelected() const { return isValid() && list_->list()->selectionModel()->isSelected(index_); }
// The header comes from the same record that the list's children use.
QList<QAccessibleInterface*> ItemCell::columnHeaderCells() const {
  if (!isValid()) return {};
  return {list_->header(index_.column())};
}
// The row is the entry's place in view, not its row among its siblings.
int ItemCell::rowIndex() const { return isValid() ? list_->rowOf(index_) : -1; }
// Toggle acts on the whole row: a selected cell unselects it, which canClear may refuse; any other
// cell selects it. The const is cast away because the parts hold the list's interface as const.
void ItemCell::doAction(const QString& actionName) {
  if (actionName != toggleAction() || !isValid()) return;
  auto* list = const_cast<TreeListAccessible*>(list_);
  if (isSelected())
    list->unselectRowAt(index_);
  else
    list->selectRowAt(index_);
}

// A list interface is made only for the class name TreeList and only for an object that casts to
// TreeList; every other request gets null, which leaves it to other factories.
QAccessibleInterface* TreeListAccess(const QString& className, QObject* object) {
  if (className != QLatin1String("TreeList")) return nullptr;
  auto* list = qobject_cast<TreeList*>(object);
  return list ? new TreeListAccessible(list) : nullptr;
}

}  // namespace

// The function-local static is initialised only once, so the factory is installed once however
// many lists are made.
void InstallTreeListAccess() {
  static const bool installed = [] {
    QAccessible::installFactory(&TreeListAccess);
    return true;
  }();
  (void)installed;
}
