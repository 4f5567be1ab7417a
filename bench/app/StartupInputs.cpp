/*
 * Prepares on disk what a start-up run opens: a program copy with its settings file beside it, and
 * a one-tile map with its image. The two functions do not depend on each other. The tile is drawn
 * in the two colors that ShowsBoard counts in a window grab, so the tile and that check must
 * change together.
 */
#include "StartupInputs.h"

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <fstream>

#include "StartupContent.h"

namespace fs = std::filesystem;

std::string MakeZuvaCopy(const std::string &zuva, const std::string &folder, int pins, int pinSize)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path copy = fs::path(folder) / "zuva";
    // Also catches a folder that could not be created, because the copy into it then fails.
    fs::copy_file(zuva, copy, fs::copy_options::overwrite_existing, ec);
    if (ec)
        return {};
    const fs::path settings = fs::path(folder) / "zuva.ini";
    // A settings file left in the folder would otherwise still set the board when pins is 0.
    fs::remove(settings, ec);
    if (pins > 0) {
        std::ofstream out(settings, std::ios::binary);
        out << "[ZUVA]\r\nPINX=" << pins << "\r\nPINY=" << pins << "\r\nPINWIDTH=" << pinSize << "\r\n";
    }
    return copy.string();
}

std::string MakeTiledMap(const std::string &folder, int pins, int tileSize)
{
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The empty cell: the dark square with the light hole mark in its middle.
    QImage tile(tileSize, tileSize, QImage::Format_RGB32);
    tile.fill(kEmptyCellDark);
    QPainter painter(&tile);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(kEmptyCellMark));
    // Tile size 12 gives inset 3 and a mark 6 across; 20 gives 5 and 10. Antialiasing stays off,
    // so every pixel keeps one of the two exact colors.
    const int inset = int(tileSize / 3.5);
    painter.drawEllipse(QRect(inset, inset, tileSize - 2 * inset, tileSize - 2 * inset));
    painter.end();
    tile.save(QString::fromStdString(folder + "/cell.png"), "PNG");

    const std::string path = folder + "/board.tmx";
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<map version=\"1.8\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" << pins
        << "\" height=\"" << pins << "\" tilewidth=\"" << tileSize << "\" tileheight=\"" << tileSize
        << "\" infinite=\"0\" nextlayerid=\"2\" nextobjectid=\"1\">\n"
        << " <tileset firstgid=\"1\" name=\"cell\" tilewidth=\"" << tileSize << "\" tileheight=\"" << tileSize
        << "\" tilecount=\"1\" columns=\"1\">\n"
        << "  <image source=\"cell.png\" width=\"" << tileSize << "\" height=\"" << tileSize << "\"/>\n"
        << " </tileset>\n"
        << " <layer id=\"1\" name=\"board\" width=\"" << pins << "\" height=\"" << pins << "\">\n"
        << "  <data encoding=\"csv\">\n";
    // Each cell is tile 1, the tileset's firstgid; the last one takes no comma, so 2 pins give
    // "1,1,1,1".
    for (long i = 0, n = long(pins) * pins; i < n; ++i)
        out << (i + 1 < n ? "1," : "1\n");
    out << "</data>\n </layer>\n</map>\n";
    return path;
}
