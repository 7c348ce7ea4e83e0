#include "platform/tree_list.h"

#include "platform/tree_list_access.h"

TreeList::TreeList(QWidget* parent) : QTreeWidget(parent) { InstallTreeListAccess(); }
