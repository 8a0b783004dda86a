// The horse search lists as many horses as it can show, asking the library for the entries of those
// alone, and counts the rest.
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

#include "ui/horse_search_window.h"

namespace {

// A library of `count` horses named by number, each entered once; the ones past withEntries named only.
std::vector<zv::library::HorseFound> horsesOf(size_t count, size_t withEntries) {
    std::vector<zv::library::HorseFound> horses(count);
    for (size_t h = 0; h < count; ++h) {
        horses[h].name = "ウマ" + std::to_string(h);
        if (h < withEntries) horses[h].entries.push_back({20260509, "東京1R", 0, 1, -1, 0, std::nullopt});
    }
    return horses;
}

}  // namespace

class HorseSearchWindowTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheHorsesItCanShowWithTheirEntriesAndCountsTheRest_data();
    void listsTheHorsesItCanShowWithTheirEntriesAndCountsTheRest();
};

void HorseSearchWindowTest::listsTheHorsesItCanShowWithTheirEntriesAndCountsTheRest_data() {
    QTest::addColumn<int>("found");
    QTest::addColumn<int>("listed");
    QTest::addColumn<QString>("summary");
    QTest::newRow("a few") << 3 << 3 << QStringLiteral("3頭、3走");
    QTest::newRow("as many as it shows") << 100 << 100 << QStringLiteral("100頭、100走");
    QTest::newRow("more")
        << 150 << 100
        << QStringLiteral("150頭見つかりました。初めの100頭だけを表示しています。名前をもう少し入力してください。");
}

void HorseSearchWindowTest::listsTheHorsesItCanShowWithTheirEntriesAndCountsTheRest() {
    QFETCH(int, found);
    QFETCH(int, listed);
    QFETCH(QString, summary);
    size_t asked = 0;
    zv::ui::HorseSearchWindow window([&](const std::string&, size_t withEntries) {
        asked = withEntries;
        return horsesOf(size_t(found), withEntries);
    });
    window.nameBox()->setText(QStringLiteral("ウマ"));
    window.search();
    QCOMPARE(asked, size_t(100));
    QCOMPARE(window.resultList()->topLevelItemCount(), listed);
    for (int h = 0; h < listed; ++h) QCOMPARE(window.resultList()->topLevelItem(h)->childCount(), 1);
    QCOMPARE(window.summary(), summary);
}

QTEST_MAIN(HorseSearchWindowTest)
#include "horse_search_window_test.moc"
