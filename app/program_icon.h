// The program icon: a glider seen from above with the balance mark at its
// centre of gravity, drawn in the sixteen colours of the classic palette.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace trimmora::app {

// The picture at `size` × `size` pixels.
QPixmap ProgramIconPixmap(int size);
// The icon in the usual sizes, for the window frame and the task bar.
QIcon ProgramIcon();

}  // namespace trimmora::app
