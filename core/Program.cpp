#include "core/Program.h"

#ifndef QLS_VERSION
#error "QLS_VERSION comes from the project version in CMakeLists.txt"
#endif

namespace Program {

QString version()
{
    return QStringLiteral(QLS_VERSION);
}

QString nameWithVersion()
{
    return Name + QStringLiteral(" v") + version();
}

} // namespace Program
