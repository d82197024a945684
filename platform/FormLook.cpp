// SPDX-License-Identifier: MIT
#include "platform/FormLook.h"
#include "platform/PixelPictures.h"

#include <QApplication>
#include <QMenuBar>

#include <QFontMetrics>
#include <QLabel>
#include <QResource>
#include <QWidget>

#include <png.h>
#include <sys/mman.h>
#include <unistd.h>

// The resources live in the static library, where nothing else pulls them into the program.
// Q_INIT_RESOURCE declares its function, so it must stand outside any namespace.
static void LoadResources()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    Q_UNUSED(loaded);
}

namespace {

// Every picture of the program is one of its own PNGs, built into it: libpng decodes them directly.
// Qt's image reader would first read the metadata of every image format plugin installed, a
// millisecond before the title's first paint, for no picture it could use.
class PngFile {
public:
    explicit PngFile(const QString& path)
    {
        LoadResources();
        // Read where the program holds it; a compressed resource is unpacked first.
        const QResource resource(path);
        if (!resource.isValid())
            return;
        if (resource.compressionAlgorithm() == QResource::NoCompression) {
            Bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
        } else {
            Bytes = resource.uncompressedData();
        }
        Image.version = PNG_IMAGE_VERSION;
        Open = png_image_begin_read_from_memory(&Image, Bytes.constData(), size_t(Bytes.size())) != 0;
    }
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;
    ~PngFile() { png_image_free(&Image); }

    QSize Size() const { return Open ? QSize(int(Image.width), int(Image.height)) : QSize(); }

    // 32 bits a pixel, as Qt's reader gives them: with alpha only where the picture has it.
    QImage Read()
    {
        if (!Open)
            return {};
        const bool alpha = (Image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
        // QImage's 32-bit pixels are words 0xAARRGGBB in the machine's byte order.
        Image.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
        QImage image(Size(), alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        // For 8-bit pixels the row stride is counted in bytes.
        if (image.isNull() ||
            !png_image_finish_read(&Image, nullptr, image.bits(), png_int_32(image.bytesPerLine()), nullptr))
            return {};
        Open = false;
        return image;
    }

private:
    QByteArray Bytes;
    png_image Image{};
    bool Open = false;
};

QImage ReadPng(const QString& path) { return PngFile(path).Read(); }

QString PicturePath(const QString& name) { return QStringLiteral(":/pictures/%1.png").arg(name); }

const PixelPicture* BuiltInPixels(const QString& name)
{
    for (const PixelPicture& picture : PixelPictures()) {
        if (name == QLatin1String(picture.Name))
            return &picture;
    }
    return nullptr;
}

} // namespace

namespace FormLook {

QFont SansSerif(bool bold) { return FormFont(QStringLiteral("MS Sans Serif"), 8.25, bold); }

void UseSystemMenuFont(QMenuBar* menuBar)
{
    QFont font = QApplication::font(menuBar);
    // Resolved in full, so the window's font does not fill in what the menu's leaves open.
    font.setFamilies(font.families());
    font.setPointSizeF(font.pointSizeF());
    font.setBold(false);
    menuBar->setFont(font);
}

QFont FormFont(const QString& family, qreal points, bool bold, bool underline)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void SetBackColour(QWidget* widget, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    widget->setPalette(p);
}

void SetForeColour(QWidget* widget, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, colour);
    p.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    widget->setPalette(p);
}

void AutoSize(QLabel* label) { label->resize(label->sizeHint()); }

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
                 const QFont& font)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void FitText(QLabel* label, QFont font)
{
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const int designAscent = QFontMetrics(font).ascent();
    while (font.pointSizeF() > 8) {
        const QRect needed = QFontMetrics(font).boundingRect(label->rect(), flags, label->text());
        if (needed.width() <= label->width() && needed.height() <= label->height())
            break;
        font.setPointSizeF(font.pointSizeF() - 0.75);
    }
    label->setFont(font);
    // A single line made smaller keeps its baseline, level with the caption beside it.
    const int drop = label->wordWrap() ? 0 : designAscent - QFontMetrics(font).ascent();
    label->setContentsMargins(0, drop, 0, 0);
}

void MakeFixedDialog(QWidget* window, QSize clientSize)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(clientSize);
    window->setWindowIcon(ProgramIcon());
}

QPixmap Picture(const QString& name) { return QPixmap::fromImage(PictureImage(name)); }

QImage PictureImage(const QString& name)
{
    if (const PixelPicture* pixels = BuiltInPixels(name)) {
        // Shared with the program file, never written: a painter on it paints on a copy.
        return QImage(reinterpret_cast<const uchar*>(pixels->Words), pixels->Width, pixels->Height,
                      qsizetype(pixels->Width) * 4,
                      pixels->Alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    }
    return ReadPng(PicturePath(name));
}

QSize PictureSize(const QString& name)
{
    if (const PixelPicture* pixels = BuiltInPixels(name))
        return {pixels->Width, pixels->Height};
    return PngFile(PicturePath(name)).Size();
}

void ReleasePicture(const QString& name)
{
    const PixelPicture* pixels = BuiltInPixels(name);
    if (!pixels)
        return;
    // The whole pages inside the picture leave the process's memory. They are the program file's
    // own, unwritten, so a later use reads them from it again.
    const auto page = size_t(sysconf(_SC_PAGESIZE));
    auto* start = reinterpret_cast<char*>(const_cast<std::uint32_t*>(pixels->Words));
    const size_t bytes = size_t(pixels->Width) * size_t(pixels->Height) * 4;
    const size_t head = (page - quintptr(start) % page) % page;
    const size_t length = bytes > head ? (bytes - head) / page * page : 0;
    if (length > 0)
        madvise(start + head, length, MADV_DONTNEED);
}

QIcon ProgramIcon()
{
    // Built once and shared by every window: each new icon would be decoded again, and the window
    // system is sent every size a window's icon has. The sizes title bars and task bars use are
    // enough; menus and software centres take the large ones from the installed theme icon.
    // Never freed: an icon must not outlive the application's window system connection.
    static const QIcon* const icon = [] {
        auto* built = new QIcon;
        for (int size : {16, 24, 32, 48})
            built->addPixmap(
                QPixmap::fromImage(ReadPng(QStringLiteral(":/icons/%1/lumo-hangman.png").arg(size))));
        return built;
    }();
    return *icon;
}

} // namespace FormLook
