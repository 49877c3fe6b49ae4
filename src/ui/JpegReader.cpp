#include "ui/JpegReader.h"

#include <QIODevice>

#include <climits>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <jerror.h>
#include <jpeglib.h>

namespace jpeg {
namespace {

constexpr qint64 kChunk = 64 * 1024;

// libjpeg reports a fatal error by calling error_exit, which must not return:
// it jumps back to the one function below that set the jump point, past the
// library's own frames and the callbacks here, none of which holds anything
// that needs destroying.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

void errorExit(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<ErrorManager *>(cinfo->err)->jump, 1); }

// Warnings (a stray byte before a marker, a file that ends early) are
// counted by libjpeg and otherwise say nothing: the picture shows as far as
// it decodes.
void outputMessage(j_common_ptr) {}

// Feeds libjpeg from the device a chunk at a time, never beyond `limit`
// bytes into the file: a file that still has not given what is needed by
// then is refused, whatever it holds (a run of stray bytes libjpeg would skip
// one by one, thousands of segments, a sparse file of gigabytes).
struct Source {
    jpeg_source_mgr pub;
    QIODevice *device;
    qint64 limit;
    bool ended;
    JOCTET buffer[kChunk];
};

void initSource(j_decompress_ptr) {}

boolean fillInputBuffer(j_decompress_ptr cinfo)
{
    auto *src = reinterpret_cast<Source *>(cinfo->src);
    const qint64 room = src->limit - src->device->pos();
    if (room <= 0 && !src->ended)
        ERREXIT(cinfo, JERR_FILE_READ);
    const qint64 n = src->ended
                         ? 0
                         : src->device->read(reinterpret_cast<char *>(src->buffer), qMin(room, kChunk));
    if (n <= 0) {
        // The end of the file: as libjpeg's own sources do, an end marker is
        // made up, so a file cut short shows what it holds.
        static const JOCTET kEnd[2] = {0xFF, JPEG_EOI};
        WARNMS(cinfo, JWRN_JPEG_EOF);
        src->ended = true;
        src->pub.next_input_byte = kEnd;
        src->pub.bytes_in_buffer = 2;
        return TRUE;
    }
    src->pub.next_input_byte = src->buffer;
    src->pub.bytes_in_buffer = size_t(n);
    return TRUE;
}

void skipInputData(j_decompress_ptr cinfo, long count)
{
    auto *src = reinterpret_cast<Source *>(cinfo->src);
    while (count > 0) {
        if (size_t(count) <= src->pub.bytes_in_buffer) {
            src->pub.next_input_byte += count;
            src->pub.bytes_in_buffer -= size_t(count);
            return;
        }
        count -= long(src->pub.bytes_in_buffer);
        src->pub.bytes_in_buffer = 0;
        fillInputBuffer(cinfo);
    }
}

void termSource(j_decompress_ptr) {}

// A progressive frame may declare any number of scans, each a pass over all
// coefficients; libjpeg reports each one read while it starts decoding.
void watchScans(j_common_ptr cinfo)
{
    if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans)
        ERREXIT(cinfo, JERR_BAD_SCAN_SCRIPT);
}

// Rows as libjpeg gives them (RGB, grey or inverted CMYK) into the kept
// picture, which already has its size and format.
void keepRow(const JSAMPLE *in, J_COLOR_SPACE space, QImage *out, int y)
{
    uchar *line = out->scanLine(y);
    const int w = out->width();
    switch (space) {
    case JCS_GRAYSCALE: std::copy(in, in + w, line); break;
    case JCS_CMYK:
        // Adobe writes CMYK inverted, as nearly every CMYK JPEG is.
        for (int x = 0; x < w; ++x, in += 4) {
            const int k = in[3];
            *line++ = uchar(in[0] * k / 255);
            *line++ = uchar(in[1] * k / 255);
            *line++ = uchar(in[2] * k / 255);
        }
        break;
    default: std::copy(in, in + 3 * w, line); break;
    }
}

// Everything libjpeg does happens here, between the jump point and the
// destroy; `out` lives in the caller, so a jump leaves nothing undestroyed.
bool decode(QIODevice &file, QSize keep, qint64 maxMemory, QImage *out)
{
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    jpeg_progress_mgr progress;
    // libjpeg keeps its own buffer, too large for the stack.
    Source *src = new Source;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = errorExit;
    err.pub.output_message = outputMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        delete src;
        return false;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.mem->max_memory_to_use = long(qMin<qint64>(maxMemory, LONG_MAX));
    src->device = &file;
    src->limit = file.pos() + maxMemory;
    src->ended = false;
    src->pub.init_source = initSource;
    src->pub.fill_input_buffer = fillInputBuffer;
    src->pub.skip_input_data = skipInputData;
    src->pub.resync_to_restart = jpeg_resync_to_restart;
    src->pub.term_source = termSource;
    src->pub.bytes_in_buffer = 0;
    src->pub.next_input_byte = nullptr;
    cinfo.src = &src->pub;
    progress.progress_monitor = watchScans;
    cinfo.progress = &progress;

    jpeg_read_header(&cinfo, TRUE);
    // Such a frame is read whole before its first row shows.
    if (jpeg_has_multiple_scans(&cinfo) && file.size() > maxMemory)
        ERREXIT(&cinfo, JERR_FILE_READ);
    switch (cinfo.jpeg_color_space) {
    case JCS_GRAYSCALE: cinfo.out_color_space = JCS_GRAYSCALE; break;
    case JCS_CMYK:
    case JCS_YCCK: cinfo.out_color_space = JCS_CMYK; break;
    default: cinfo.out_color_space = JCS_RGB; break;
    }
    // The whole-picture buffers of a multi-scan frame are taken here, within
    // max_memory_to_use or not at all (libjpeg has no backing store to fall
    // back on, and says so with an error).
    jpeg_start_decompress(&cinfo);
    const int width = int(cinfo.output_width);
    const int height = int(cinfo.output_height);
    const int keepWidth = keep.isEmpty() ? width : qMin(width, keep.width());
    const int keepHeight = keep.isEmpty() ? height : qMin(height, keep.height());
    *out = QImage(keepWidth, keepHeight,
                  cinfo.out_color_space == JCS_GRAYSCALE ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (out->isNull())
        ERREXIT(&cinfo, JERR_OUT_OF_MEMORY);
    // Columns beyond the kept ones are not turned into pixels at all.
    JDIMENSION cropX = 0;
    JDIMENSION cropWidth = JDIMENSION(keepWidth);
    if (cropWidth < cinfo.output_width)
        jpeg_crop_scanline(&cinfo, &cropX, &cropWidth);
    const int rowBytes = int(cinfo.output_width) * cinfo.output_components;
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                JDIMENSION(rowBytes), 1);
    for (int y = 0; y < keepHeight; ++y) {
        if (jpeg_read_scanlines(&cinfo, row, 1) != 1)
            ERREXIT(&cinfo, JERR_INPUT_EOF);
        keepRow(row[0], cinfo.out_color_space, out, y);
    }
    // The rows below the screen are never decoded.
    jpeg_destroy_decompress(&cinfo);
    delete src;
    return true;
}

} // namespace

QImage read(QIODevice &file, QSize keep, qint64 maxMemory)
{
    QImage image;
    if (!decode(file, keep, maxMemory, &image))
        return {};
    return image;
}

} // namespace jpeg
