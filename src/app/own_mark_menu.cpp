#include "own_mark_menu.h"

#include <QMenu>

#include "predict/mark_symbols.h"
#include "ui/qt_text.h"

namespace zv::app {

QMenu* addOwnMarkMenu(QMenu& rowMenu, const std::function<void(int mark)>& setMark) {
    QMenu* marks = rowMenu.addMenu(QStringLiteral("自印(&M)"));
    marks->setObjectName(QStringLiteral("ownMarkMenu"));
    const auto addItem = [&](const QString& text, int mark) {
        QAction* item = marks->addAction(text);
        item->setObjectName(QStringLiteral("ownMark%1").arg(mark + 1));
        QObject::connect(item, &QAction::triggered, marks, [setMark, mark] { setMark(mark); });
    };
    for (int mark = 0; mark < kOwnMarks; ++mark) {
        addItem(ui::qString(ownMarkSymbol(mark)) + QStringLiteral("\t%1").arg(mark + 1), mark);
    }
    marks->addSeparator();
    addItem(QStringLiteral("外す\t0"), -1);
    return marks;
}

}  // namespace zv::app
