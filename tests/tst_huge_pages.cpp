// Huge pages where the kernel gives them only on request: a block of the
// size of the editor's text buffer gets them once touched, without the
// program starting itself again; a small one stays in ordinary pages.
#include "platform/HugePages.h"

#include <QFile>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

// The AnonHugePages figure, in kB, of the mapping that holds `address`.
long hugeKilobytesAt(const void *address)
{
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    const auto at = reinterpret_cast<quintptr>(address);
    bool inside = false;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> range = line.split(' ').value(0).split('-');
        if (range.size() == 2 && !line.endsWith(':')) {
            bool ok1 = false, ok2 = false;
            const quintptr low = range[0].toULongLong(&ok1, 16), high = range[1].toULongLong(&ok2, 16);
            if (ok1 && ok2) {
                inside = low <= at && at < high;
                continue;
            }
        }
        if (inside && line.startsWith("AnonHugePages:"))
            return line.mid(14).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

class TestHugePages : public QObject
{
    Q_OBJECT

private slots:
    void largeBlocksOnly()
    {
        QFile mode(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
        if (!mode.open(QIODevice::ReadOnly) || !mode.readAll().contains("[madvise]"))
            QSKIP("the kernel does not give huge pages on request");
        char *argv[] = {nullptr};
        HugePages::request(argv);
        // As Scintilla makes its buffers: through operator new.
        const auto large = std::make_unique<char[]>(24 << 20);
        std::memset(large.get(), 'x', 24 << 20);
        QVERIFY(hugeKilobytesAt(large.get() + (12 << 20)) > 0);
        const auto small = std::make_unique<char[]>(1 << 20);
        std::memset(small.get(), 'x', 1 << 20);
        QCOMPARE(hugeKilobytesAt(small.get()), 0L);
    }
};

QTEST_APPLESS_MAIN(TestHugePages)
#include "tst_huge_pages.moc"
