#pragma once

#include <QLatin1String>
#include <QString>

// The program's name, version and menu caption, written once for every window.
namespace Program {

inline constexpr QLatin1String Name{"Qorvane Lottery System"};
// The frame's caption while the main menu is shown.
inline constexpr QLatin1String MenuCaption{" Qorvane Lottery Menu"};

// The version the build was made as (the project version of the CMake build), e.g. "3.6".
QString version();
// "Qorvane Lottery System v3.6", as About shows it.
QString nameWithVersion();

} // namespace Program
