// The Qt helpers of the companion run without a display: Qt's offscreen
// platform unless QT_QPA_PLATFORM says otherwise, and only real warnings on
// standard error.
#pragma once

#include <QGuiApplication>
#include <memory>

namespace trimmora::cli {

// A QGuiApplication for fonts and the file writers, unless one exists.
std::unique_ptr<QGuiApplication> StartHeadlessGui();

}  // namespace trimmora::cli
