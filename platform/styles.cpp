/*
 * Switches the application between the styles of a fixed table, each made of Fusion, a palette and
 * a style sheet. ApplyStyle finds the name, records it and then sets the look from the resources.
 * Each palette starts from Fusion's standard one, so no colours of the previous style carry over.
 * An unknown name throws before the recorded name or the look changes, and without a QApplication
 * only the name is recorded.
 */
#include "platform/styles.h"

#include "platform/core/memory.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

// Resources of a static library must be registered from outside any namespace.
static void InitStyleResources()
{
    Q_INIT_RESOURCE(styles);
}

namespace platform {

namespace {

struct StyleEntry {
    const char* name;
    // Base name of the .palette and .qss files under :/styles/.
    const char* resource; // empty for the plain style
};

constexpr StyleEntry kStyles[] = {
    {"Windows", ""},
    {"Aqua Light Slate", "AQUALIGHTSLATE"},
    {"Iceberg Classico", "ICEBERGCLASSICO"},
    {"Jet", "JET"},
    {"Sky", "SKY"},
};

QString g_active = QStringLiteral("Windows");

// An unknown name gives Window with ok false, so ok must be tested before the role is used.
QPalette::ColorRole RoleByName(const QString& n, bool& ok)
{
    static const std::pair<const char*, QPalette::ColorRole> roles[] = {
        {"Window", QPalette::Window}, {"WindowText", QPalette::WindowText}, {"Button", QPalette::Button},
        {"ButtonText", QPalette::ButtonText}, {"Base", QPalette::Base}, {"AlternateBase", QPalette::AlternateBase},
        {"Text", QPalette::Text}, {"Highlight", QPalette::Highlight}, {"HighlightedText", QPalette::HighlightedText},
        {"Light", QPalette::Light}, {"Midlight", QPalette::Midlight}, {"Dark", QPalette::Dark},
        {"Mid", QPalette::Mid}, {"Shadow", QPalette::Shadow}, {"PlaceholderText", QPalette::PlaceholderText},
        {"ToolTipBase", QPalette::ToolTipBase}, {"ToolTipText", QPalette::ToolTipText},
        {"Link", QPalette::Link}, {"LinkVisited", QPalette::LinkVisited},
    };
    for (const auto& [key, role] : roles) {
        if (n == QLatin1String(key)) {
            ok = true;
            return role;
        }
    }
    ok = false;
    return QPalette::Window;
}

QString ReadResource(const QString& path)
{
    QFile f(path);
    // A resource that cannot be opened reads as empty text, which leaves the palette at its base
    // and the style sheet empty.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

QPalette LoadPalette(const QString& resource, const QPalette& base)
{
    QPalette pal = base;
    const QStringList lines = ReadResource(":/styles/" + resource + ".palette").split('\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        // A line such as "Highlight = #3366cc" is cut at its first "=" and both halves are
        // trimmed. Lines without "=", with an unknown role or with an invalid colour are skipped.
        const int eq = line.indexOf('=');
        if (eq < 0)
            continue;
        bool ok = false;
        const QPalette::ColorRole role = RoleByName(line.left(eq).trimmed(), ok);
        const QColor colour(line.mid(eq + 1).trimmed());
        if (ok && colour.isValid()) {
            pal.setColor(QPalette::Active, role, colour);
            pal.setColor(QPalette::Inactive, role, colour);
            // The three text roles turn grey when disabled, since disabled text would otherwise
            // look like enabled text; other roles keep their colour.
            pal.setColor(QPalette::Disabled, role, role == QPalette::Text || role == QPalette::WindowText || role == QPalette::ButtonText ? QColor(140, 140, 140) : colour);
        }
    }
    return pal;
}

} // namespace

QStringList StyleNames()
{
    QStringList names;
    for (const StyleEntry& s : kStyles)
        names << QString::fromLatin1(s.name);
    return names;
}

QString ActiveStyle()
{
    return g_active;
}

void ApplyStyle(const QString& name)
{
    InitStyleResources();
    const StyleEntry* found = nullptr;
    for (const StyleEntry& s : kStyles)
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            found = &s;
    if (!found)
        throw EStyleError(QStringLiteral("Stilen \"%1\" findes ikke.").arg(name).toStdString());
    // Takes the table's spelling, so "sky" is recorded as "Sky".
    g_active = QString::fromLatin1(found->name);
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return;
    // The application takes ownership of the style in setStyle, so it is not deleted here. Its
    // palette is copied before that.
    QStyle* fusion = QStyleFactory::create("Fusion");
    const QPalette standard = fusion ? fusion->standardPalette() : QPalette();
    if (fusion)
        QApplication::setStyle(fusion);
    if (*found->resource == 0) {
        // The plain style has no sheet, so the one of the previous style must be removed
        // explicitly.
        app->setStyleSheet(QString());
        QApplication::setPalette(standard);
    } else {
        const QString res = QString::fromLatin1(found->resource);
        QApplication::setPalette(LoadPalette(res, standard));
        app->setStyleSheet(ReadResource(":/styles/" + res + ".qss"));
    }
    // The previous style's sheets and pictures are gone now.
    GiveBackFreeMemoryLater();
}

} // namespace platform
