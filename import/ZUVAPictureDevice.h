#pragma once
// A picture file as Qt's image readers see it: only as far as the picture
// goes. Asked for a GIF's size, Qt's reader goes through the whole file
// counting frames, so a GIF padded to a gigabyte would cost seconds.
#include <QFile>

class CZUVAPictureDevice : public QFile {
public:
    // Opens the file for reading (check isOpen()), to end at byte end.
    CZUVAPictureDevice(const QString &path, qint64 end);

    qint64 size() const override;
    bool atEnd() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    qint64 m_nEnd = 0;
};
