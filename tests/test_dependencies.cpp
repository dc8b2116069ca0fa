// What each folder may use: the project folders its sources may include and the Qt modules it may
// include and link. A folder below another never reaches up; a folder named core/ stays on Qt
// Core. One table for the whole tree, checked against every source file and every link line.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>

namespace {

struct TRegel {
    QStringList mapper; // the project folders it may use besides itself
    QStringList qt;     // the Qt modules it may use
};

const QStringList kCore = {"Core"};
const QStringList kGui = {"Core", "Gui"};
const QStringList kWidgets = {"Core", "Gui", "Widgets"};

// The layers from the bottom up.
const std::map<QString, TRegel> kRegler = {
    {"platform/core", {{}, kCore}},
    {"platform", {{"platform/core"}, kWidgets}},
    {"platform/lyd", {{"platform/core"}, {"Core", "Multimedia"}}},
    {"quiz", {{"platform/core"}, kCore}},
    {"quiz/regneark", {{"quiz", "platform/core"}, kCore}},
    {"quiz/pakke", {{"quiz", "platform/core"}, kCore}},
    {"art", {{"quiz", "platform/core"}, kGui}},
    {"toolkit/framed", {{"platform", "platform/core"}, kWidgets}},
    {"toolkit/fieldgrid", {{"toolkit/framed", "platform", "platform/core"}, kWidgets}},
    {"game/core", {{"quiz", "platform/core"}, kCore}},
    {"game/deltagerskema", {{"game/core", "toolkit/fieldgrid", "platform", "platform/core"}, kWidgets}},
    {"game", {{"game/core", "game/deltagerskema", "art", "toolkit/framed", "toolkit/fieldgrid", "quiz", "platform", "platform/core"}, kWidgets}},
    {"salen/core", {{"game/core", "quiz", "platform/core"}, kCore}},
    {"salen", {{"salen/core", "game/core", "quiz", "platform/core"}, {"Core", "Network", "HttpServer", "WebSockets"}}},
    {"authoring/core", {{"quiz", "platform/core"}, kCore}},
    {"authoring", {{"authoring/core", "art", "toolkit/framed", "quiz", "platform", "platform/core"}, kWidgets}},
    {"info/core", {{"platform/core"}, kCore}},
    {"info", {{"info/core", "art", "toolkit/framed", "quiz", "platform", "platform/core"}, kWidgets}},
    {"app/core", {{}, kCore}},
    {"app", {{"app/core", "salen/core", "game", "game/core", "game/deltagerskema", "authoring", "authoring/core", "info", "info/core",
              "art", "toolkit/framed", "toolkit/fieldgrid", "quiz", "quiz/pakke", "quiz/regneark", "platform", "platform/core",
              "platform/lyd"},
             kWidgets}},
    // The tools: the authors' tool opens no window; the others draw what the build ships.
    {"tools/nifelt-quiz", {{"art", "quiz", "quiz/pakke", "quiz/regneark", "platform/core"}, kGui}},
    {"tools/nifelt-artgen", {{"art", "platform/core"}, kGui}},
    {"tools/nifelt-lydgen", {{"art", "platform/core"}, kGui}},
    {"tools/nifelt-icons", {{"art", "platform/core"}, kGui}},
    {"tools/nifelt-gallery", {{"authoring", "game/deltagerskema", "toolkit/framed", "toolkit/fieldgrid", "platform", "platform/core"}, kWidgets}},
    {"tools/nifelt-helpshots", {{"app", "authoring", "game", "info", "platform", "platform/core"}, kWidgets}},
};

// The folders of sources that are not the program's own layers.
const QStringList kUdenfor = {"tests", "bench", "build", "cmake", "data", "desktop", "scripts"};

const QRegularExpression kProjektInclude(QStringLiteral(R"(^\s*#\s*include\s*"([^"]+)\")"));
const QRegularExpression kSystemInclude(QStringLiteral(R"(^\s*#\s*include\s*<([^>]+)>)"));

// The Qt module a header of Qt's belongs to ("Widgets" for <QWidget>), or "" for another header.
QString QtModul(const QString& qtRod, const QString& header)
{
    if (!header.startsWith('Q'))
        return {};
    if (header.startsWith(QStringLiteral("Qt")) && header.contains('/'))
        return header.section('/', 0, 0).mid(2);
    static std::map<QString, QString> kendte;
    if (auto it = kendte.find(header); it != kendte.end())
        return it->second;
    QString modul;
    for (const QString& d : QDir(qtRod).entryList({"Qt*"}, QDir::Dirs))
        if (QFileInfo::exists(qtRod + "/" + d + "/" + header)) {
            modul = d.mid(2);
            break;
        }
    return kendte[header] = modul;
}

// What one source file of folder `mappe` uses that the table does not allow it, a line each.
QStringList Overtraedelser(const QString& mappe, const QString& fil, const QString& tekst, const QString& qtRod)
{
    QStringList ud;
    const auto regel = kRegler.find(mappe);
    if (regel == kRegler.end())
        return {fil + ": the folder " + mappe + " has no rule"};
    for (const QString& linje : tekst.split('\n')) {
        if (const auto m = kProjektInclude.match(linje); m.hasMatch()) {
            const QString header = m.captured(1);
            const QString fra = header.contains('/') ? header.section('/', 0, -2) : mappe;
            if (fra != mappe && !regel->second.mapper.contains(fra))
                ud << fil + " includes " + header;
        } else if (const auto s = kSystemInclude.match(linje); s.hasMatch()) {
            const QString modul = QtModul(qtRod, s.captured(1));
            if (!modul.isEmpty() && !regel->second.qt.contains(modul))
                ud << fil + " includes <" + s.captured(1) + "> of Qt " + modul;
        }
    }
    return ud;
}

QString Kilder() { return QStringLiteral(NIFELT_SOURCE_DIR); }
QString QtRod() { return QStringLiteral(NIFELT_QT_INCLUDE_DIR); }

// Every folder of the tree holding C++ sources, relative to its root.
QStringList KildeMapper()
{
    QSet<QString> mapper;
    QDirIterator it(Kilder(), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = QDir(Kilder()).relativeFilePath(QFileInfo(it.next()).path());
        const QString top = rel.section('/', 0, 0);
        // Build folders inside the tree hold generated sources.
        if (!kUdenfor.contains(top) && !top.startsWith('.') && !top.startsWith(QStringLiteral("build")))
            mapper.insert(rel);
    }
    QStringList ud(mapper.begin(), mapper.end());
    ud.sort();
    return ud;
}

TEST(Dependencies, EveryFolderOfSourcesHasARule)
{
    for (const QString& mappe : KildeMapper())
        EXPECT_TRUE(kRegler.count(mappe)) << mappe.toStdString();
    for (const auto& [mappe, regel] : kRegler)
        for (const QString& under : regel.mapper)
            EXPECT_TRUE(kRegler.count(under)) << mappe.toStdString() << " uses the unknown " << under.toStdString();
}

TEST(Dependencies, EverySourceIncludesOnlyWhatItsFolderMayUse)
{
    ASSERT_TRUE(QFileInfo::exists(QtRod() + "/QtCore/QString")) << QtRod().toStdString();
    QStringList ud;
    for (const QString& mappe : KildeMapper())
        for (const QFileInfo& fi : QDir(Kilder() + "/" + mappe).entryInfoList({"*.h", "*.cpp"}, QDir::Files)) {
            QFile f(fi.filePath());
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fi.filePath().toStdString();
            ud << Overtraedelser(mappe, mappe + "/" + fi.fileName(), QString::fromUtf8(f.readAll()), QtRod());
        }
    EXPECT_TRUE(ud.isEmpty()) << ud.join('\n').toStdString();
}

// The two ways a folder reaches too far: up to a folder above it, and a Qt Core folder into Qt GUI.
TEST(Dependencies, CatchesAnIncludeUpwardsAndAQtModuleTooHigh)
{
    struct Case {
        const char* mappe;
        const char* tekst;
        const char* fejl; // "" when allowed
    };
    const Case cases[] = {
        {"game/core", "#include \"art/standardpersons.h\"\n", "game/core/x.h includes art/standardpersons.h"},
        {"quiz/pakke", "#include <QImageReader>\n", "quiz/pakke/x.h includes <QImageReader> of Qt Gui"},
        {"quiz/pakke", "#include <QtGui/QImage>\n", "quiz/pakke/x.h includes <QtGui/QImage> of Qt Gui"},
        {"game", "#include \"game/core/spil.h\"\n#include <QWidget>\n#include <vector>\n#include \"quizform.h\"\n", ""},
        {"platform/core", "  #  include \"platform/canvas.h\"\n", "platform/core/x.h includes platform/canvas.h"},
    };
    for (const Case& c : cases) {
        const QStringList ud = Overtraedelser(c.mappe, QString(c.mappe) + "/x.h", c.tekst, QtRod());
        EXPECT_EQ(ud.join('\n').toStdString(), c.fejl) << c.tekst;
    }
}

TEST(Dependencies, EveryLibraryLinksOnlyWhatItsFolderMayUse)
{
    const QString links = QStringLiteral(NIFELT_LINKS_DIR);
    std::map<QString, QString> mappeAf; // target → its folder
    std::map<QString, QStringList> linker;
    for (const QFileInfo& fi : QDir(links).entryInfoList({"*.txt"}, QDir::Files)) {
        QFile f(fi.filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList linjer = QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(linjer.isEmpty()) << fi.filePath().toStdString();
        mappeAf[fi.completeBaseName()] = linjer.takeFirst();
        linker[fi.completeBaseName()] = linjer;
    }
    ASSERT_TRUE(mappeAf.count("nifelt_game_core")) << links.toStdString();
    QStringList ud;
    for (const auto& [maal, deps] : linker) {
        const QString mappe = mappeAf[maal];
        const auto regel = kRegler.find(mappe);
        if (regel == kRegler.end()) {
            ud << maal + " (" + mappe + ") has no rule";
            continue;
        }
        for (const QString& dep : deps) {
            if (dep.startsWith(QStringLiteral("Qt6::"))) {
                if (!regel->second.qt.contains(dep.mid(5)))
                    ud << maal + " links " + dep;
            } else if (auto under = mappeAf.find(dep); under != mappeAf.end()) {
                if (under->second != mappe && !regel->second.mapper.contains(under->second))
                    ud << maal + " links " + dep + " of " + under->second;
            }
        }
    }
    EXPECT_TRUE(ud.isEmpty()) << ud.join('\n').toStdString();
}

} // namespace
