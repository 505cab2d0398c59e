#pragma once

#include <QString>

namespace moravel {

class Locations;

// Checks of a folder the user chose, made before anything is touched. Each gives the reason,
// for the user, why the folder cannot serve, or an empty text when it can. Folders are
// compared by device and inode, so a link, a bind mount or ".." in the path cannot hide that
// two paths are the same folder.

// The archive folder: not the desktop or a folder inside it (the cleaning would archive its
// own archive), and one this user can write into.
QString archiveFolderProblem(const QString& folder, const Locations& locations);
// A Move-to destination: not the desktop itself, where a moved item would stay where it is.
// A folder inside the desktop is a destination like any other.
QString moveToFolderProblem(const QString& folder, const Locations& locations);

// Whether `folder` is the folder `ancestor` or lies inside it, walking up from `folder` with
// "..". False when either cannot be opened.
bool isSameOrInsideFolder(const QString& folder, const QString& ancestor);
// Whether the two paths name the same folder.
bool isSameFolder(const QString& a, const QString& b);

} // namespace moravel
