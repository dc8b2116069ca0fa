#pragma once
// The desktop's "open" operation for a folder or a web address. Tests replace it to record
// what would be opened.

#include <QString>

#include <functional>

namespace platform {

void OpenFolder(const QString& path);
void OpenUrl(const QString& url);

// Tests: every open goes to this function instead of the desktop; empty restores the desktop.
void SetDesktopOpener(std::function<void(const QString&)> opener);

} // namespace platform
