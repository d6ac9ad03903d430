// The native model file ".trimmora": the 29 texts of the input sheet and the
// values beyond the sheet (twist and airfoil per wing station, tail height,
// target ca, the weighing), which a ".dam" file cannot hold. UTF-8 JSON:
//
//   {"format": "trimmora-model", "version": 1,
//    "sheet": [the 29 texts in the order of the ".dam" lines],
//    "tail_height": mm, "target_ca": number, "flight_speed": m/s, "ncrit": number,
//    "wing_dihedral": [deg of trapezoid 1, 2, ...], "tail_v_angle": deg,
//    "wing_stations": [{"station": "Knick1", "twist": deg, "cm0": number, "a0": deg,
//                       "airfoil": "profile/rg15.dat", "airfoil_values": "thin" | "viscous"}, ...],
//    "balance": {"front_position": mm, "front_mass": g, "rear_position": mm, "rear_mass": g,
//                "target": mm, "ballast_position": mm}}
//
// Every key after "sheet", and every key inside a station and inside
// "balance", may be left out (or be null): the value then takes its default.
// Keys the reader does not know are passed over. A station's "airfoil" is
// the coordinate file its cm0 and a0 were taken from, relative to the model
// file's folder; its cm0 and a0 are kept beside it, so that the model stands
// without the airfoil file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/model_setup.h"
#include "calc/sheet_access.h"
#include "common/safe_save.h"

namespace trimmora {

inline constexpr const char* kNativeFormat = "trimmora-model";
// Version 2 adds the model as built (dihedral, V-tail), which an older reader
// would silently flatten: a file is written as version 2 only when it holds
// such a value, else as 1. Both are read.
inline constexpr int kNativeVersion = 2;
inline constexpr int kFlatNativeVersion = 1;
inline constexpr const char* kNativeExtension = ".trimmora";

struct NativeModel {
  std::vector<std::string> sheet;  // the 29 texts in file order, UTF-8
  ModelSetup setup;                // only the wing stations in use
};

// Whether the wing station of planform table row `row` is in use for the
// wing trapezoid count `count_text` as the sheet holds it: the root, the tip
// and the kinks the count shows (a count below 0 acts as 0, above 4 as 4). A
// count that is no whole number puts every station in use, so that nothing
// a file holds is dropped for it.
bool WingStationInUse(std::string_view count_text, int row);

// The file's text: UTF-8 JSON, two blanks of indent, LF line ends, a final
// LF. The sheet texts are written as the program holds them (UTF-8); of the
// setup only the values that are set, and of the wing stations only those in
// use. The root's twist is never written: it is 0 by definition. An
// absolute airfoil path is written relative to `model_folder` (the folder the
// file is saved in) unless that is empty.
std::string NativeModelText(const std::vector<std::string>& sheet, const ModelSetup& setup,
                            const std::string& model_folder = "");

// Reads a native model file held in memory. A file that is no such model
// throws MessageError with a German text that names what is wrong; nothing
// is read then. Refused: bytes that are not UTF-8 or not JSON, another
// "format", a newer or an unreadable "version", a "sheet" of other than 29
// texts or with a text a ".dam" line cannot hold (CR or the byte 0x1A), a
// value of the wrong type, a station name the sheet does not know or given
// twice, a root twist other than 0 and values outside the ranges of
// calc/model_setup_limits.h. Stations not in use for the sheet's wing count
// are passed over, values and all. A relative airfoil path is taken in
// `model_folder` (the folder the file was read from) unless that is empty.
NativeModel ParseNativeModel(std::string_view bytes, const std::string& model_folder = "");

// Whether `bytes` are a JSON object whose "format" is "trimmora-model",
// whatever else is wrong with it.
bool IsNativeModelText(std::string_view bytes);

// Writes the input sheet and the setup as a native model file through the
// safe save. Throws FileError; the old file stays intact when the save fails.
void SaveNativeModelFile(const InputSheetAccess& sheet, const ModelSetup& setup, const std::string& path,
                         const ChunkWriter& writer = {});

}  // namespace trimmora
