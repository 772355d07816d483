// Makes packaging/windows/tempello.ico from the application icon art.
//
//   tempello_icongen <art folder> <output .ico>
//
// The art folder holds tempello-16.png, -32, -48 and -256.png. The icon gets
// seven images, all stored as uncompressed bitmaps (the 256 px one too, since
// older shells cannot read a PNG-compressed icon image):
//   48, 32, 16 px with a 256-colour palette, fully opaque (drawn over white,
//   AND mask all clear), for shells that do not blend alpha;
//   256, 48, 32, 16 px in 32-bit colour with per-pixel alpha.
// The output depends only on the art, so a rerun reproduces the committed file
// byte for byte.

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <vector>

namespace {

struct ImageSpec
{
    int size;
    int bitsPerPixel;
};

// The group's entries in the order that the shell's icon directory lists them.
constexpr ImageSpec kImages[] = {
    {48, 8}, {32, 8}, {16, 8}, {256, 32}, {48, 32}, {32, 32}, {16, 32},
};

class ByteWriter
{
public:
    void u8(quint8 value) { m_bytes.append(char(value)); }
    void u16(quint16 value)
    {
        u8(value & 0xff);
        u8(value >> 8);
    }
    void u32(quint32 value)
    {
        u16(value & 0xffff);
        u16(value >> 16);
    }
    void bytes(const QByteArray &data) { m_bytes.append(data); }
    const QByteArray &data() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

int maskRowBytes(int width)
{
    return (width + 31) / 32 * 4; // 1 bit per pixel, rows padded to 32 bits
}

void writeInfoHeader(ByteWriter &out, int size, int bitsPerPixel, quint32 imageBytes)
{
    out.u32(40); // BITMAPINFOHEADER
    out.u32(size);
    out.u32(size * 2); // colour rows plus mask rows
    out.u16(1);        // planes
    out.u16(bitsPerPixel);
    out.u32(0); // BI_RGB: uncompressed
    out.u32(imageBytes);
    out.u32(0);
    out.u32(0);
    out.u32(0); // colours used: 0 means all 2^bpp
    out.u32(0);
}

// 32-bit image: BGRA rows bottom-up, then an AND mask that marks the fully
// transparent pixels for shells that ignore the alpha channel.
QByteArray encodeTrueColour(const QImage &art)
{
    const QImage image = art.convertToFormat(QImage::Format_ARGB32);
    const int size = image.width();
    const int maskBytes = maskRowBytes(size) * size;

    ByteWriter out;
    writeInfoHeader(out, size, 32, quint32(size * size * 4 + maskBytes));
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            out.u8(qBlue(pixel));
            out.u8(qGreen(pixel));
            out.u8(qRed(pixel));
            out.u8(qAlpha(pixel));
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskRowBytes(size), '\0');
        for (int x = 0; x < size; ++x) {
            if (qAlpha(image.pixel(x, y)) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.bytes(row);
    }
    return out.data();
}

// Median-cut palette: splits the colour box with the most pixel-weighted
// spread along its widest channel until there are 256 boxes, and takes each
// box's weighted mean. With 256 colours or fewer every colour is kept exactly.
class MedianCutPalette
{
public:
    explicit MedianCutPalette(const QImage &opaque)
    {
        std::map<QRgb, int> counts;
        for (int y = 0; y < opaque.height(); ++y)
            for (int x = 0; x < opaque.width(); ++x)
                ++counts[opaque.pixel(x, y) | 0xff000000u];
        std::vector<Entry> entries;
        for (const auto &[rgb, count] : counts)
            entries.push_back({rgb, count});

        std::vector<std::vector<Entry>> boxes{entries};
        while (boxes.size() < 256) {
            int widest = -1;
            long long widestScore = 0;
            for (int i = 0; i < int(boxes.size()); ++i) {
                const long long score = spreadScore(boxes[i]);
                if (boxes[i].size() > 1 && score > widestScore) {
                    widest = i;
                    widestScore = score;
                }
            }
            if (widest < 0)
                break;
            auto [low, high] = split(boxes[widest]);
            boxes[widest] = std::move(low);
            boxes.push_back(std::move(high));
        }
        for (const auto &box : boxes)
            m_colours.push_back(weightedMean(box));
    }

    const std::vector<QRgb> &colours() const { return m_colours; }

    int nearest(QRgb rgb) const
    {
        int best = 0;
        int bestDistance = INT_MAX;
        for (int i = 0; i < int(m_colours.size()); ++i) {
            const int dr = qRed(rgb) - qRed(m_colours[i]);
            const int dg = qGreen(rgb) - qGreen(m_colours[i]);
            const int db = qBlue(rgb) - qBlue(m_colours[i]);
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        return best;
    }

private:
    struct Entry
    {
        QRgb rgb;
        int count;
    };

    static int channel(QRgb rgb, int which) { return which == 0 ? qRed(rgb) : which == 1 ? qGreen(rgb) : qBlue(rgb); }

    static int range(const std::vector<Entry> &box, int which)
    {
        int low = 255;
        int high = 0;
        for (const Entry &entry : box) {
            low = std::min(low, channel(entry.rgb, which));
            high = std::max(high, channel(entry.rgb, which));
        }
        return high - low;
    }

    static int widestChannel(const std::vector<Entry> &box)
    {
        int best = 0;
        for (int which = 1; which < 3; ++which)
            if (range(box, which) > range(box, best))
                best = which;
        return best;
    }

    static long long spreadScore(const std::vector<Entry> &box)
    {
        long long pixels = 0;
        for (const Entry &entry : box)
            pixels += entry.count;
        return pixels * range(box, widestChannel(box));
    }

    static std::pair<std::vector<Entry>, std::vector<Entry>> split(std::vector<Entry> box)
    {
        const int which = widestChannel(box);
        std::stable_sort(box.begin(), box.end(), [which](const Entry &a, const Entry &b) {
            return channel(a.rgb, which) < channel(b.rgb, which);
        });
        long long total = 0;
        for (const Entry &entry : box)
            total += entry.count;
        // Cut at the weighted median, keeping at least one colour on each side.
        size_t cut = 1;
        long long below = box[0].count;
        while (cut < box.size() - 1 && below * 2 < total) {
            below += box[cut].count;
            ++cut;
        }
        return {std::vector<Entry>(box.begin(), box.begin() + cut), std::vector<Entry>(box.begin() + cut, box.end())};
    }

    static QRgb weightedMean(const std::vector<Entry> &box)
    {
        long long r = 0, g = 0, b = 0, n = 0;
        for (const Entry &entry : box) {
            r += qRed(entry.rgb) * (long long)entry.count;
            g += qGreen(entry.rgb) * (long long)entry.count;
            b += qBlue(entry.rgb) * (long long)entry.count;
            n += entry.count;
        }
        return qRgb(int((r + n / 2) / n), int((g + n / 2) / n), int((b + n / 2) / n));
    }

    std::vector<QRgb> m_colours;
};

// 8-bit image: the art drawn over white, a 256-entry palette, palette indices
// bottom-up, and an all-clear AND mask (every pixel opaque).
QByteArray encodeIndexed(const QImage &art)
{
    const int size = art.width();
    QImage opaque(size, size, QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        QPainter painter(&opaque);
        painter.drawImage(0, 0, art);
    }
    const MedianCutPalette palette(opaque);
    const int rowBytes = (size + 3) / 4 * 4;
    const int maskBytes = maskRowBytes(size) * size;

    ByteWriter out;
    writeInfoHeader(out, size, 8, quint32(rowBytes * size + maskBytes));
    for (int i = 0; i < 256; ++i) {
        const QRgb colour = i < int(palette.colours().size()) ? palette.colours()[i] : 0;
        out.u8(qBlue(colour));
        out.u8(qGreen(colour));
        out.u8(qRed(colour));
        out.u8(0);
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < size; ++x)
            row[x] = char(palette.nearest(opaque.pixel(x, y)));
        out.bytes(row);
    }
    out.bytes(QByteArray(maskBytes, '\0'));
    return out.data();
}

QByteArray buildIcoFile(const std::vector<QByteArray> &images)
{
    const int count = int(std::size(kImages));
    ByteWriter out;
    out.u16(0); // reserved
    out.u16(1); // type: icon
    out.u16(count);
    quint32 offset = 6 + 16 * count;
    for (int i = 0; i < count; ++i) {
        const ImageSpec &spec = kImages[i];
        out.u8(spec.size == 256 ? 0 : spec.size); // 0 stands for 256
        out.u8(spec.size == 256 ? 0 : spec.size);
        out.u8(0); // colour count: 0 for 256 colours and more
        out.u8(0);
        out.u16(1); // planes
        out.u16(spec.bitsPerPixel);
        out.u32(quint32(images[i].size()));
        out.u32(offset);
        offset += quint32(images[i].size());
    }
    for (const QByteArray &image : images)
        out.bytes(image);
    return out.data();
}

QImage loadArt(const QDir &folder, int size)
{
    const QString path = folder.filePath(QStringLiteral("tempello-%1.png").arg(size));
    QImage image(path);
    if (image.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return {};
    }
    if (image.width() != size || image.height() != size) {
        std::fprintf(stderr, "%s is %dx%d, expected %dx%d\n", qPrintable(path), image.width(), image.height(), size,
                     size);
        return {};
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

int main(int argc, char *argv[])
{
    // QPainter on a QImage needs no display; a core application is enough.
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <art folder> <output .ico>\n", argv[0]);
        return 2;
    }
    const QDir artFolder(QString::fromLocal8Bit(argv[1]));

    std::vector<QByteArray> images;
    for (const ImageSpec &spec : kImages) {
        const QImage art = loadArt(artFolder, spec.size);
        if (art.isNull())
            return 1;
        images.push_back(spec.bitsPerPixel == 8 ? encodeIndexed(art) : encodeTrueColour(art));
    }

    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(buildIcoFile(images)) < 0) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
