#pragma once
// nifelt-gallery: small commands that draw the program's own components into PNG files, so a
// person can look at them. main.cpp holds the table of commands and the table of sheets that
// `all` writes; each command and each sheet lives in its own source file.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace gallery {

// A command gets the arguments after its name; it gives the process exit code.
struct Command {
    const char* name;
    const char* usage;
    int (*run)(const QStringList& args);
};

// A sheet writes one or more PNG files into the folder it is given and says which.
struct Sheet {
    const char* name;
    QStringList (*write)(const QDir& dir);
};

const std::vector<Command>& Commands();
const std::vector<Sheet>& Sheets();

// Commands.
int RunAll(const QStringList& args);
int RunFrame(const QStringList& args);
int RunXRamme(const QStringList& args);

// Sheets of the framed panel toolkit.
QStringList SheetFrames(const QDir& dir);
QStringList SheetPanels(const QDir& dir);
QStringList SheetTextFields(const QDir& dir);
QStringList SheetButtonPanel(const QDir& dir);
QStringList SheetLibrary(const QDir& dir);
// Sheets of the field grid toolkit and the score tables.
QStringList SheetFieldGrids(const QDir& dir);

// --- helpers shared by the sheets ---

// A sheet image with a title, laid out in rows of captioned pictures.
class SheetBuilder {
public:
    SheetBuilder(int width, const QString& title);
    // Starts a new row with a heading.
    void Row(const QString& heading);
    // Places a picture with a caption under it, left to right, wrapping at the sheet's width.
    void Add(const QImage& picture, const QString& caption);
    // The finished sheet (grown to what was placed).
    QImage Finish() const;
    // Saves the sheet as a PNG file in dir; gives the file's path.
    QString Save(const QDir& dir, const QString& fileName) const;

private:
    void Grow(int height);
    QImage image_;
    int width_;
    int x_ = 0, y_ = 0, rowHeight_ = 0, used_ = 0;
};

// A simple drawn face of the given size; the seed picks colours and features.
QImage Portrait(int width, int height, int seed);
// Writes `count` portraits into dir as JPEG files of 600 x 800 (named after made-up persons),
// plus a few Windows bitmaps and an icon when `mixed` is true. Gives the file names.
QStringList MakePortraitFolder(const QString& dir, int count, bool mixed);
// A made-up person name.
QString PersonName(int i);
// A small picture for buttons: a coloured symbol on white.
QImage Symbol(int size, int kind);
// A background texture.
QImage Texture(int width, int height, QColor base, int seed);

} // namespace gallery
