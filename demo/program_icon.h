// The program's icon in the window's title bar and the task bar, and the name the desktop
// knows the program by.
#pragma once

#include <QIcon>
#include <QString>

namespace orvik::demo {

// Every PNG size of resources/icons/orvik.svg, built into the program.
QIcon ProgramIcon();
// The name of the program's desktop entry without ".desktop", so that the desktop shows the
// window with the entry's name and icon.
QString DesktopFileName();

} // namespace orvik::demo
