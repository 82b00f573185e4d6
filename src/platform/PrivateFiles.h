#pragma once

#include <QString>

namespace myovera::privatefiles {

// Creates the folder and any missing parents; the folders it creates are
// readable by their owner only (health data and their settings live there).
// Folders that exist keep their permissions.
bool makePrivatePath(const QString& folder);

// Makes an existing file readable and writable by its owner only.
bool makeFilePrivate(const QString& file);

} // namespace myovera::privatefiles
