// The program icon, pre-rendered from its drawing (app/tools) into the
// resources: loading the pictures costs less at start than drawing them.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace trimmora::app {

// The sizes the icon is rendered in.
inline constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// The picture at `size` × `size` pixels.
QPixmap ProgramIconPixmap(int size);
// The icon in all its sizes, for the window frame and the task bar.
QIcon ProgramIcon();

}  // namespace trimmora::app
