// Sheet of the picture library panel with the person panel editor's settings, over a folder of
// made-up portraits (JPEG, Windows bitmaps and an icon).

#include "tools/nifelt-gallery/gallery.h"

#include "authoring/personbib.h"

#include <QTemporaryDir>

#include <memory>
#include <stdexcept>

namespace gallery {

namespace {

using namespace toolkit::framed;

// Each shot builds its own Editor, so a click, start number or disabled state set for one picture
// cannot carry over to the next. The constructor leaves the panel loaded and painted. stil is
// declared before pan and so is destroyed after it.
struct Editor {
    authoring::TBibStil stil;
    TBibPan pan;
    std::vector<int> progress;

    explicit Editor(const QString& folder)
    {
        authoring::DescribeBibPan(stil, pan);
        // Set before SetBibliotek, so progress reported from then on is recorded. The lambda holds
        // this, so an Editor must stay where it was made.
        pan.OnProgress = [this](TBibPan*, std::uint8_t p) { progress.push_back(p); };
        pan.Repaint();
        pan.SetBibliotek(folder);
        pan.NyeFelterVL(authoring::kBibVandret, authoring::kBibLodret);
        pan.Repaint();
    }
    // n counts from 0 on the page now shown and is not range checked. Halves are dropped: edges 10
    // and 21 give 15.
    QPoint Centre(int n) const
    {
        const TRect r = pan.Felter()[std::size_t(n)].IR;
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    QImage Shot() { return pan.Canvas().Image().copy(); }
};

} // namespace

QStringList SheetLibrary(const QDir& dir)
{
    // Every Editor below reads from this folder, which is deleted when the function returns.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    MakePortraitFolder(folder.path(), 24, true);

    SheetBuilder sheet(1000, "Picture library panel (person panel editor settings) over 25 made-up portraits");
    sheet.Row("Loading, clicking, pressing");
    {
        Editor e(folder.path());
        QString steps;
        for (int p : e.progress)
            steps += QString::number(p) + " ";
        // The cut at 40 characters can fall inside a number, and the "…" is added even to a short
        // list.
        sheet.Add(e.Shot(), QStringLiteral("first page; progress %1").arg(steps.left(40) + "…"));
    }
    {
        Editor e(folder.path());
        const QPoint c = e.Centre(4);
        e.pan.MouseDown(mbLeft, 0, c.x(), c.y());
        e.pan.MouseUp(mbLeft, 0, c.x(), c.y());
        sheet.Add(e.Shot(), QStringLiteral("clicked %1 (over look)").arg(e.pan.GetFilnavn(4, false)));
    }
    sheet.Row("Pressed, next page, focus frame, disabled");
    {
        Editor e(folder.path());
        const QPoint c = e.Centre(8);
        e.pan.MouseDown(mbLeft, 0, c.x(), c.y());
        // No MouseUp comes first, so the picture catches the field while pressed.
        sheet.Add(e.Shot(), "field 8 held down");
    }
    {
        Editor e(folder.path());
        e.pan.SetStartNr(18);
        sheet.Add(e.Shot(), QStringLiteral("StartNr 18 asked, %1 given: the last page of %2").arg(e.pan.StartNr()).arg(e.pan.AntalIalt()));
    }
    {
        Editor e(folder.path());
        e.pan.SetTabStop(true);
        e.pan.DoEnter();
        sheet.Add(e.Shot(), "keyboard focus on the panel (white outline)");
    }
    {
        Editor e(folder.path());
        e.pan.SetEnabled(false);
        // Shot only copies the canvas, so the disabled look has to be painted first.
        e.pan.Repaint();
        sheet.Add(e.Shot(), "disabled: green rings, blended pictures");
    }
    return {sheet.Save(dir, "library.png")};
}

} // namespace gallery
