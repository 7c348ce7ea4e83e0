#pragma once
// A list of entries laid out as a tree (the file dialogs' directory list),
// whose accessible interface (item_view_access.h) gives each entry one
// interface, kept while the entries stay as they are.
#include <QTreeWidget>

class TreeList : public QTreeWidget {
  Q_OBJECT
 public:
  explicit TreeList(QWidget* parent = nullptr);
};
