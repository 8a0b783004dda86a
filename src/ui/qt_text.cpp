#include "qt_text.h"

#include <QFile>

#include "data/sjis.h"

namespace zv::ui {

QString qString(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

std::string toCp932(const QString& text) { return fromUtf8(text.toStdString()); }

std::optional<std::string> toCp932Exactly(const QString& text) { return fromUtf8Exactly(text.toStdString()); }

std::filesystem::path toPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString fromPath(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

}  // namespace zv::ui
