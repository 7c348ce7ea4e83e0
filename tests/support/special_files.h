#pragma once
// Names that lead to no file, for the tests of what a save must not replace.
// A pipe is made and looked at, never opened: opening one for reading or
// writing waits for the other end.
#include <QFile>
#include <QString>

#include <sys/stat.h>

// Makes a named pipe (FIFO) at `path`; true when it is there.
inline bool MakePipe(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

// True when `path` itself (not what a link there leads to) is a named pipe.
inline bool IsPipe(const QString& path) {
  struct stat s {};
  return ::lstat(QFile::encodeName(path).constData(), &s) == 0 && S_ISFIFO(s.st_mode);
}
