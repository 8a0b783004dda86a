#include "done_messages.h"

#include <QDir>
#include <QStatusBar>

#include "data/store.h"
#include "qt_text.h"

namespace zv::ui {

QString fileDoneMessage(const QString& done, const QString& file) {
    return done + QStringLiteral(": ") + QDir::toNativeSeparators(file);
}

QString dataSetTakenMessage(const RaceDataStore& store) {
    const QString day = store.headers.empty() ? QString() : qString(store.headers.front().raceDateText);
    return QStringLiteral("%1 の %2レースを読み込みました").arg(day).arg(store.raceCount);
}

void showDoneMessage(QStatusBar* bar, const QString& message) { bar->showMessage(message, kDoneMessageMilliseconds); }

}  // namespace zv::ui
