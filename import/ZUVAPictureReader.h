#pragma once
// Reads the picture a design is made from, through Qt's image readers: the
// orientation its EXIF data asks for applied, a large JPEG decoded at a
// reduced size, damage and absurd sizes told apart from good pictures.
#include <QImage>
#include <QSize>
#include <memory>
#include <string>

class QIODevice;
class QImageReader;

class CZUVAPictureReader {
public:
    // More pixels than any camera makes: a picture beyond it is refused
    // before it is decoded.
    static constexpr qint64 kMaxPixels = 120'000'000;

    explicit CZUVAPictureReader(const std::string &path);
    ~CZUVAPictureReader();

    // Checks that the file is a picture of a size that can be read, without
    // decoding it; false with GetError when not.
    bool Open();
    // The picture's size as shown (rotated as its orientation asks); invalid
    // when the format tells it only by decoding.
    QSize GetSize() const { return m_Size; }
    // Decodes the picture, oriented as shown. A JPEG is decoded at the
    // smallest of the sizes its decoder offers (an eighth, two eighths ...)
    // that still has at least minSize pixels. False with GetError when the
    // picture cannot be read or is damaged.
    bool Read(QSize minSize, QImage &picture);
    const std::string &GetError() const { return m_strError; }

private:
    bool Fail(const std::string &why);
    QSize ReducedJpegSize(QSize minShown) const;

    std::string m_strPath;
    std::unique_ptr<QIODevice> m_pDevice;  // what the reader reads, when not the file by its name
    std::unique_ptr<QImageReader> m_pReader;
    QSize m_StoredSize;  // as stored in the file
    QSize m_Size;        // as shown
    bool m_bTurned = false;  // shown turned by a quarter, so width and height swap
    std::string m_strHeaderSaid;  // what the decoder said while reading the header
    std::string m_strError;
};
