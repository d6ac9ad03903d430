// The program icon, from the PNG sizes rendered from its SVG (data/icons).
// The build turns each PNG into raw pixels (data/icons/icon_pixels.cpp) and
// builds them into the resources: start-up copies them, decoding nothing.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace trimmora::app {

// The sizes the icon is rendered in.
inline constexpr int kProgramIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// One of the rendered sizes as an image; a null image for another size.
QImage ProgramIconImage(int size);
// The picture at `size` × `size` pixels.
QPixmap ProgramIconPixmap(int size);
// The largest size the window icon carries.
inline constexpr int kWindowIconMaxSize = 64;
// The icon for the window frame and the task bar, in the sizes up to 64.
QIcon ProgramIcon();

}  // namespace trimmora::app
