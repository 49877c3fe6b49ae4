// Prints one value of a data file as the game reads it back, for the
// end-to-end scripts:   datafield <file> <tag>   (e.g. SaveGame5.sav t)
#include "core/shell/DataFiles.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: datafield <file> <tag>\n");
        return 2;
    }
    const QString text = datafiles::readWholeFile(QString::fromLocal8Bit(argv[1]));
    const QString value = datafiles::fieldValue(text, QString::fromLocal8Bit(argv[2]));
    std::printf("%s\n", value.toUtf8().constData());
    return 0;
}
