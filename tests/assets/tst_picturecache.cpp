// The nine picture getters and their cache slots, driven through counting
// fake loaders: one load per picture, no caching of a failed or thrown load.

#include "assets/pictures.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QStringList>
#include <QtTest>

#include <functional>

namespace {

using Getter = QPixmap (*)();

// An error a loader raises; the id shows that the caller got this very one.
struct LoaderError
{
    int id;
};

// Stands in for both loaders and records every call.
class FakeLoaders
{
public:
    // What the next calls of a loader for `fileName` do, in turn; once the
    // script runs out, a call yields a picture.
    enum class Outcome { Picture, Nothing, Throw };

    void script(const QString &fileName, QList<Outcome> outcomes) { m_script[fileName] = outcomes; }

    void install()
    {
        pictures::setLoadersForTesting(
            [this](const QString &fileName) {
                byNameCalls.append(fileName);
                return next(fileName);
            },
            [this](const QStringList &fileNames) {
                setCalls.append(fileNames);
                return next(fileNames.value(0));
            });
    }

    QStringList byNameCalls;
    QList<QStringList> setCalls;

private:
    QPixmap next(const QString &fileName)
    {
        const Outcome outcome = m_script[fileName].isEmpty() ? Outcome::Picture : m_script[fileName].takeFirst();
        if (outcome == Outcome::Throw)
            throw LoaderError{++m_thrown};
        if (outcome == Outcome::Nothing)
            return QPixmap();
        QPixmap picture(4, 4);
        picture.fill(QColor(0x80, 0x00, 0x00));
        return picture;
    }

    QHash<QString, QList<Outcome>> m_script;
    int m_thrown = 0;
};

} // namespace

Q_DECLARE_METATYPE(Getter)

class tst_PictureCache : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void repeatedCallsLoadOnce_data();
    void repeatedCallsLoadOnce();
    void noPictureIsNotCached_data();
    void noPictureIsNotCached();
    void loaderErrorPassesOnAndIsNotCached_data();
    void loaderErrorPassesOnAndIsNotCached();
    void slotsAreSeparate();

private:
    static void addGetterRows();
    // The calls that reached the loader this getter uses.
    int loadsFor(const QString &fileName) const;

    FakeLoaders m_loaders;
};

void tst_PictureCache::addGetterRows()
{
    QTest::addColumn<Getter>("getter");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("loadsAsSet");

    QTest::newRow("Tempello") << &x_Tempello::Tempello << "Tempello.png" << false;
    QTest::newRow("DOT") << &x_DOT::DOT << "DOT.png" << false;
    QTest::newRow("DOB") << &x_DOB::DOB << "DOB.png" << false;
    QTest::newRow("Age") << &x_Age::Age << "Age.png" << false;
    QTest::newRow("Year") << &x_Year::Year << "Year.png" << false;
    QTest::newRow("Month") << &x_Month::Month << "Month.png" << false;
    QTest::newRow("day") << &x_day::day << "day.png" << false;
    QTest::newRow("Tempello2") << &x_Tempello2::Tempello2 << "Tempello2.png" << false;
    QTest::newRow("Icon64") << &x_Icon64::Icon64 << "Icon64.png" << true;
}

int tst_PictureCache::loadsFor(const QString &fileName) const
{
    int count = int(m_loaders.byNameCalls.count(fileName));
    for (const QStringList &set : m_loaders.setCalls)
        count += set.contains(fileName) ? 1 : 0;
    return count;
}

void tst_PictureCache::init()
{
    m_loaders = FakeLoaders();
    m_loaders.install(); // also empties the nine slots
}

void tst_PictureCache::cleanupTestCase()
{
    pictures::setLoadersForTesting({}, {});
}

void tst_PictureCache::repeatedCallsLoadOnce_data()
{
    addGetterRows();
}

void tst_PictureCache::repeatedCallsLoadOnce()
{
    QFETCH(Getter, getter);
    QFETCH(QString, fileName);
    QFETCH(bool, loadsAsSet);

    const QPixmap first = getter();
    QVERIFY(!first.isNull());
    QCOMPARE(getter().cacheKey(), first.cacheKey());
    QCOMPARE(getter().cacheKey(), first.cacheKey());

    // Exactly one load, through the right loader, with the exact file name.
    if (loadsAsSet) {
        QCOMPARE(m_loaders.setCalls, QList<QStringList>{QStringList{fileName}});
        QVERIFY(m_loaders.byNameCalls.isEmpty());
    } else {
        QCOMPARE(m_loaders.byNameCalls, QStringList{fileName});
        QVERIFY(m_loaders.setCalls.isEmpty());
    }
}

void tst_PictureCache::noPictureIsNotCached_data()
{
    addGetterRows();
}

void tst_PictureCache::noPictureIsNotCached()
{
    QFETCH(Getter, getter);
    QFETCH(QString, fileName);

    m_loaders.script(fileName, {FakeLoaders::Outcome::Nothing, FakeLoaders::Outcome::Nothing});

    QVERIFY(getter().isNull());
    QVERIFY(getter().isNull());
    QCOMPARE(loadsFor(fileName), 2);

    // The file is back: the next call loads it and keeps it.
    const QPixmap picture = getter();
    QVERIFY(!picture.isNull());
    QCOMPARE(getter().cacheKey(), picture.cacheKey());
    QCOMPARE(loadsFor(fileName), 3);
}

void tst_PictureCache::loaderErrorPassesOnAndIsNotCached_data()
{
    addGetterRows();
}

void tst_PictureCache::loaderErrorPassesOnAndIsNotCached()
{
    QFETCH(Getter, getter);
    QFETCH(QString, fileName);

    m_loaders.script(fileName, {FakeLoaders::Outcome::Throw, FakeLoaders::Outcome::Throw});

    for (const int expectedId : {1, 2}) {
        int caughtId = 0;
        try {
            getter();
        } catch (const LoaderError &error) {
            caughtId = error.id;
        }
        QCOMPARE(caughtId, expectedId); // the loader's own error, not a copy of an old one
    }

    const QPixmap picture = getter();
    QVERIFY(!picture.isNull());
    QCOMPARE(getter().cacheKey(), picture.cacheKey());
    QCOMPARE(loadsFor(fileName), 3);
}

void tst_PictureCache::slotsAreSeparate()
{
    // Filling one slot fills no other, and emptying one picture's file does
    // not empty another's slot.
    const QPixmap dot = x_DOT::DOT();
    const QPixmap dob = x_DOB::DOB();
    QVERIFY(dot.cacheKey() != dob.cacheKey());

    m_loaders.script(QStringLiteral("day.png"), {FakeLoaders::Outcome::Nothing});
    QVERIFY(x_day::day().isNull());
    QCOMPARE(x_DOT::DOT().cacheKey(), dot.cacheKey());
    QCOMPARE(x_DOB::DOB().cacheKey(), dob.cacheKey());
    QCOMPARE(m_loaders.byNameCalls,
             (QStringList{QStringLiteral("DOT.png"), QStringLiteral("DOB.png"), QStringLiteral("day.png")}));
}

QTEST_MAIN(tst_PictureCache)
#include "tst_picturecache.moc"
