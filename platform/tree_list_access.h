#pragma once
// What assistive technology sees of a TreeList (tree_list.h): what Qt's own
// interface for a tree view shows (a tree whose children are a header row,
// then every entry in view from top to bottom, each a tree item with its
// text, state, place, row and column and a toggle of its selection), but each
// entry's interface is made once and kept until the entries change (rows
// added, removed or moved, the list cleared or laid out anew) or the list
// goes, when they are all freed.
//
// Qt 6.4's interface makes a new interface for an entry every time it is
// asked for one (a screen reader reading the list, a change of the current
// entry told to it) and frees none of them before the program ends: a
// screen reader reading a file dialog's directory list left a few hundred
// bytes held at every load of a dialog.
//
// Two differences on purpose: Toggle on an entry selects or clears that
// entry's row, and the selected rows are counted as the list's rows are (Qt's
// Toggle takes the entry's row among its siblings for its row in the list and
// so selects another entry, and its selected rows are rows among siblings).

// Installs the interface for every TreeList, once (each TreeList's
// constructor calls it, so no list exists without it).
void InstallTreeListAccess();
