#pragma once
// What assistive technology sees of the program's item views, a TreeList
// (tree_list.h, the file dialogs' directory list) and a Grid (grid.h): what
// Qt's own interface for a tree or a table view shows, but each part's
// interface is made once and kept until the rows change or the view goes.
//
// A tree's children are its header row, then every entry in view from top to
// bottom (an expanded entry's children under it), each a tree item; a
// table's are the corner, the column headers, then each row's header and its
// cells. Each cell gives its text, state, place, row and column, its headers
// and a toggle of its selection. The interfaces are made when first asked
// for and kept, the same one under the same id each time; when rows or
// columns are added, removed or moved, or the view is cleared or laid out
// anew, they are all freed (asked for again, they are made anew), and so are
// they when the view goes.
//
// Qt 6.4's interfaces keep things until the program ends: a tree's makes a
// new interface for an entry every time it is asked for one (a screen reader
// reading the list, a change of the current entry told to it), and a cell's
// row and column headers are new interfaces at every question (which the
// screen reader's bus names, and so keeps): a screen reader reading the
// directory list at every load of a file dialog, or the column header of the
// channel grid's cells, left about a hundred bytes held each time.
//
// Two differences on purpose, in a tree: Toggle on an entry of a list that
// selects rows selects or clears that entry's row, and the selected rows are
// counted as the list's rows are (Qt's Toggle takes the entry's row among its
// siblings for its row in the list and so selects another entry, and its
// selected rows are rows among siblings).

// Installs the interface for every TreeList and Grid, once (their
// constructors call it, so no such view exists without it).
void InstallItemViewAccess();
