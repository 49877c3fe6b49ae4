/*
 * Builds, in memory, three files for the Windows build: an ICO icon, a resource script and an
 * application manifest. icoFile turns each image into two BMP-style DIB entries, one at 32 bits
 * with alpha through dib32 and one at 8 bits with a 256-colour table through dib8. Both use
 * infoHeader for the 40-byte header and append the 1-bit transparency mask from andMask after
 * their colour rows. All rows are written bottom-up and padded to 4-byte multiples by rowBytes.
 * The script and manifest are fixed text returned as they are.
 */
#include "WindowsFiles.h"

#include <QtEndian>

namespace winfiles {

namespace {

// Writes v as little-endian bytes, as ICO and BMP headers need, whatever the host byte order;
// put32 does the same with four bytes.
void put16(QByteArray &b, quint16 v)
{
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
void put32(QByteArray &b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

// Bytes per DIB row, rounded up to a multiple of 4: width 48 at 1 bit gives ((48 + 31) / 32) * 4 =
// 8, at 8 bits 48; width 16 at 1 bit still needs 4.
int rowBytes(int width, int bits) { return ((width * bits + 31) / 32) * 4; }

// The AND mask: one bit a pixel, set where the icon is transparent.
QByteArray andMask(const QImage &argb)
{
    const int w = argb.width(), h = argb.height(), stride = rowBytes(w, 1);
    QByteArray mask(stride * h, '\0');
    for (int y = 0; y < h; ++y) {
        // Mask row y takes image row h - 1 - y because DIB rows run bottom-up, matching the colour
        // rows. Alpha below 128 counts as transparent, and the leftmost pixel of a byte is its top
        // bit: x = 10 sets 0x20 in byte 1 of the row.
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(h - 1 - y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) < 128)
                mask[y * stride + x / 8] = char(mask[y * stride + x / 8] | (0x80 >> (x % 8)));
    }
    return mask;
}

// The 40-byte BITMAPINFOHEADER: width, doubled height, one plane, bit depth, no compression, the
// given body size, zero resolution, the colour-table length and zero important colours.
QByteArray infoHeader(int w, int h, int bits, int bodyBytes, int colours)
{
    QByteArray b;
    put32(b, 40);
    put32(b, quint32(w));
    put32(b, quint32(2 * h)); // colour rows and mask rows
    put16(b, 1);
    put16(b, quint16(bits));
    put32(b, 0);
    put32(b, quint32(bodyBytes));
    put32(b, 0);
    put32(b, 0);
    put32(b, quint32(colours));
    put32(b, 0);
    return b;
}

QByteArray dib32(const QImage &src)
{
    const QImage img = src.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    const QByteArray mask = andMask(img);
    // The body size counts colour data plus mask: a 48 × 48 image gives 9216 + 384 = 9600 bytes.
    QByteArray b = infoHeader(w, h, 32, w * h * 4 + mask.size(), 0);
    // Colour rows go bottom-up as B, G, R, A, four bytes a pixel, so no row padding is needed.
    for (int y = h - 1; y >= 0; --y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            b.append(char(qBlue(line[x])));
            b.append(char(qGreen(line[x])));
            b.append(char(qRed(line[x])));
            b.append(char(qAlpha(line[x])));
        }
    }
    return b + mask;
}

QByteArray dib8(const QImage &src)
{
    const QImage argb = src.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();
    // Half-transparent edges are flattened onto a mid grey, which looks right
    // on light and dark desktops alike; the mask cuts the rest away.
    QImage flat(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const QRgb *in = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        QRgb *out = reinterpret_cast<QRgb *>(flat.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int a = qAlpha(in[x]);
            // Blends each channel over 0x80 grey by alpha: a = 200 on c = 255 gives (51000 + 7040)
            // / 255 = 227. Pixels under alpha 128 become black, which the mask hides.
            auto mix = [a](int c) { return (c * a + 0x80 * (255 - a)) / 255; };
            out[x] = a < 128 ? qRgb(0, 0, 0) : qRgb(mix(qRed(in[x])), mix(qGreen(in[x])), mix(qBlue(in[x])));
        }
    }
    // ThresholdDither maps each pixel to a palette entry without error diffusion; the palette may
    // hold fewer than 256 colours, so the loop below pads it with zero entries to the 256 the
    // header declares.
    const QImage idx = flat.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const QByteArray mask = andMask(argb);
    const int stride = rowBytes(w, 8);
    QByteArray b = infoHeader(w, h, 8, stride * h + mask.size(), 256);
    const QVector<QRgb> table = idx.colorTable();
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < table.size() ? table[i] : 0;
        b.append(char(qBlue(c)));
        b.append(char(qGreen(c)));
        b.append(char(qRed(c)));
        b.append('\0');
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray row(reinterpret_cast<const char *>(idx.constScanLine(y)), w);
        // Pads each index row out to stride; the padding is empty when w is a multiple of 4, as
        // with 48, 32 and 16.
        row.append(QByteArray(stride - w, '\0'));
        b += row;
    }
    return b + mask;
}

} // namespace

QByteArray icoFile(const QList<QImage> &images)
{
    QList<QByteArray> bodies;
    QList<QPair<int, int>> sizesBits;
    // Depth is the outer loop, so all 32-bit entries come first and then all 8-bit ones, each
    // group in image order; the directory follows that order.
    for (int bits : {32, 8}) {
        for (const QImage &img : images) {
            bodies << (bits == 32 ? dib32(img) : dib8(img));
            sizesBits << qMakePair(img.width(), bits);
        }
    }
    QByteArray out;
    put16(out, 0);
    put16(out, 1);
    put16(out, quint16(bodies.size()));
    // The first body starts after the 6-byte header and one 16-byte directory entry per body:
    // three images make six bodies and an offset of 6 + 96 = 102.
    quint32 offset = 6 + 16 * quint32(bodies.size());
    for (int i = 0; i < bodies.size(); ++i) {
        const int size = sizesBits[i].first;
        // Width and height bytes both take the image width, so each image is treated as square;
        // 256 and up is stored as 0 by the ICO convention.
        out.append(char(size >= 256 ? 0 : size));
        out.append(char(size >= 256 ? 0 : size));
        out.append('\0'); // 0: 256 colours or more
        out.append('\0');
        put16(out, 1);
        put16(out, quint16(sizesBits[i].second));
        put32(out, quint32(bodies[i].size()));
        put32(out, offset);
        offset += quint32(bodies[i].size());
    }
    for (const QByteArray &b : bodies)
        out += b;
    return out;
}

// The script refers to the icon and manifest by the names main.cpp writes them under in the same
// folder, and adds a version block.
QByteArray resourceScript()
{
    return QByteArrayLiteral(
        "// Windows resources of Morvane Quillet: program icon, manifest, version block.\n"
        "#include <windows.h>\n"
        "\n"
        "IDI_ICON1 ICON \"morvane.ico\"\n"
        "\n"
        "CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST \"morvane.manifest\"\n"
        "\n"
        "VS_VERSION_INFO VERSIONINFO\n"
        " FILEVERSION 5,0,0,0\n"
        " PRODUCTVERSION 5,0,0,0\n"
        " FILEFLAGSMASK VS_FFI_FILEFLAGSMASK\n"
        " FILEFLAGS 0x0L\n"
        " FILEOS VOS_NT_WINDOWS32\n"
        " FILETYPE VFT_APP\n"
        " FILESUBTYPE VFT2_UNKNOWN\n"
        "BEGIN\n"
        "    BLOCK \"StringFileInfo\"\n"
        "    BEGIN\n"
        "        BLOCK \"040904B0\"\n"
        "        BEGIN\n"
        "            VALUE \"CompanyName\", \"Morvane\\0\"\n"
        "            VALUE \"FileDescription\", \"Morvane Quillet\\0\"\n"
        "            VALUE \"FileVersion\", \"5.0\\0\"\n"
        "            VALUE \"InternalName\", \"morvane-quillet\\0\"\n"
        "            VALUE \"OriginalFilename\", \"morvane-quillet.exe\\0\"\n"
        "            VALUE \"ProductName\", \"Morvane Quillet\\0\"\n"
        "            VALUE \"ProductVersion\", \"5.0\\0\"\n"
        "        END\n"
        "    END\n"
        "    BLOCK \"VarFileInfo\"\n"
        "    BEGIN\n"
        "        VALUE \"Translation\", 0x409, 1200\n"
        "    END\n"
        "END\n");
}

// Asks for common-controls version 6 and for the program to run at the caller's own privilege
// level (asInvoker).
QByteArray manifest()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">\n"
        "  <assemblyIdentity type=\"win32\" name=\"Morvane.Quillet\" version=\"5.0.0.0\" "
        "processorArchitecture=\"*\"/>\n"
        "  <description>Morvane Quillet</description>\n"
        "  <dependency>\n"
        "    <dependentAssembly>\n"
        "      <assemblyIdentity type=\"win32\" name=\"Microsoft.Windows.Common-Controls\" "
        "version=\"6.0.0.0\" processorArchitecture=\"*\" publicKeyToken=\"6595b64144ccf1df\" "
        "language=\"*\"/>\n"
        "    </dependentAssembly>\n"
        "  </dependency>\n"
        "  <trustInfo xmlns=\"urn:schemas-microsoft-com:asm.v3\">\n"
        "    <security>\n"
        "      <requestedPrivileges>\n"
        "        <requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>\n"
        "      </requestedPrivileges>\n"
        "    </security>\n"
        "  </trustInfo>\n"
        "</assembly>\n");
}

} // namespace winfiles
