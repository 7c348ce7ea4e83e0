/*
 * A QTreeWidget whose constructor installs the item views' accessible interfaces.
 */
#include "platform/tree_list.h"

#include "platform/item_view_access.h"

TreeList::TreeList(QWidget* parent) : QTreeWidget(parent) { InstallItemViewAccess(); }
