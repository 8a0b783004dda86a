// The one edge between the core's texts (UTF-8) and Qt's QString, where a text leaves as CP932
// (a saved file, a service request), and between QString file names and std::filesystem paths.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zv::ui {

// A UTF-8 text as a QString.
QString qString(std::string_view utf8);

// A text that leaves as CP932 (a character CP932 cannot hold becomes "?").
std::string toCp932(const QString& text);

// What the user typed, as CP932; empty when it holds a character CP932 cannot hold.
std::optional<std::string> toCp932Exactly(const QString& text);

// A file name from a dialog or the command line as a path, and back, in the system's encoding.
std::filesystem::path toPath(const QString& path);
QString fromPath(const std::filesystem::path& path);

}  // namespace zv::ui
