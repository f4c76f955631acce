#include "Fixtures.h"

#include <QFile>

namespace Fixtures {

DrawRecords weeklyDraws(int count, int picks, int high, QDate first, const NumberOf& number)
{
    DrawRecords records;
    records.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int r = 1; r <= count; ++r) {
        std::vector<int> numbers;
        for (int k = 0; k < picks; ++k)
            numbers.push_back(number ? number(r, k) : (r + k - 1) % high + 1);
        records.emplace_back(first.addDays(7 * (r - 1)), numbers);
    }
    return records;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
}

} // namespace Fixtures
