/*
 * Forms the data folder's paths and the window caption, and turns the settings between their
 * five-line file image and TIndstillinger. hentOpt reads the file, hands the bytes to LaesOpt and
 * applies the style by callback, while gemOpt writes what SkrivOpt builds. LaesOpt reports a
 * faulty line in its result instead of throwing, so the values read before it survive. Settings
 * are passed in and out; nothing is kept here between calls.
 */
#include "quiz/settings.h"

#include "platform/core/cp1252.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/user.h"

#include <algorithm>
#include <vector>

namespace quiz {

TStier DannStier(const QString& dataDir)
{
    TStier s;
    s.spilDir = dataDir + QStringLiteral("/Spil");
    s.personDir = dataDir + QStringLiteral("/Personer");
    s.billedDir = dataDir + QStringLiteral("/Billeder");
    s.infoDir = dataDir + QStringLiteral("/Information/Tekstfiler/");
    s.optDir = dataDir + QStringLiteral("/Egenskaber/");
    s.optFilnavn = s.optDir + QStringLiteral("MainEgenskaber.txt");
    return s;
}

QString GetUserFromWindows()
{
    return platform::CurrentUserName();
}

QString MainCaption(const QString& brugerNavn)
{
    return QStringLiteral("Nifelt: ") + (brugerNavn.isEmpty() ? QStringLiteral("Bruger") : brugerNavn);
}

namespace {

// Lines end at CR LF, LF or a lone CR; a last line without an ending counts too.
std::vector<QByteArray> SplitLines(const QByteArray& bytes)
{
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.push_back(bytes.mid(start, i - start));
        // CR LF is one ending: without the extra step the LF would add an empty line and shift the
        // number of each line after it.
        if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.push_back(bytes.mid(start));
    return lines;
}

} // namespace

std::int32_t KlemPause(std::int32_t ms)
{
    return std::clamp(ms, kPauseMin, kPauseMax);
}

// The bounds are compared in seconds, 2 to 9, before multiplying, so a huge number cannot
// overflow. " 3 " gives 3000, while "1", "10" and "2.5" leave gammel in force.
std::int32_t PauseFraDialog(const QString& sekunder, std::int32_t gammel)
{
    bool ok = false;
    const int s = sekunder.trimmed().toInt(&ok);
    if (!ok || s < kPauseMin / 1000 || s > kPauseMax / 1000)
        return gammel;
    return s * 1000;
}

TOptLaesning LaesOpt(const QByteArray& bytes)
{
    TOptLaesning r;
    const std::vector<QByteArray> lines = SplitLines(bytes);
    auto line = [&](std::size_t nr) -> QString {
        if (lines.size() < nr)
            throw platform::EConvertError(QStringLiteral("Linje %1 i indstillingsfilen mangler.").arg(nr));
        return platform::FromCp1252(lines[nr - 1]);
    };
    auto number = [&](std::size_t nr) -> int {
        const QString text = line(nr);
        try {
            return platform::StrToInt(text);
        } catch (const platform::EConvertError& e) {
            throw platform::EConvertError(
                QStringLiteral("Linje %1 i indstillingsfilen: %2").arg(nr).arg(platform::ExceptionText(e)));
        }
    };
    try {
        r.Vaerdier.designName = line(1);
        r.HarDesign = true;
        r.Vaerdier.Left = number(2);
        r.Vaerdier.Top = number(3);
        r.Vaerdier.timerInterval = KlemPause(number(4));
        // The flag is kept as a byte: only its low eight bits count.
        r.Vaerdier.medBaggrund = (number(5) & 0xFF) != 0;
    } catch (const platform::EConvertError& e) {
        r.Fejl = platform::ExceptionText(e);
    }
    return r;
}

QByteArray SkrivOpt(const TIndstillinger& s)
{
    QByteArray out = platform::ToCp1252(s.designName);
    out += "\r\n";
    out += QByteArray::number(s.Left) + "\r\n";
    out += QByteArray::number(s.Top) + "\r\n";
    out += QByteArray::number(s.timerInterval) + "\r\n";
    out += QByteArray(s.medBaggrund ? "1" : "0") + "\r\n";
    return out;
}

void hentOpt(const QString& optFilnavn, TIndstillinger& s, const std::function<void(const QString&)>& anvendStil)
{
    auto anvend = [&](const QString& navn) {
        if (!anvendStil)
            return;
        try {
            anvendStil(navn);
        } catch (const std::exception& e) {
            platform::HandleException(e);
        }
    };

    // Defaults go in first, so the early returns below leave s complete whatever it held before.
    s = TIndstillinger {};
    if (!platform::FileExists(optFilnavn)) {
        anvend(s.designName);
        return;
    }
    QByteArray bytes;
    try {
        bytes = platform::ReadWholeFile(optFilnavn, kStoersteIndstillingsfil);
    } catch (const std::exception& e) {
        // The style is applied before the read error is reported; anvend catches the style's own
        // exceptions, so a failing style does not keep that report from being made.
        anvend(s.designName);
        platform::HandleException(e);
        return;
    }
    const TOptLaesning r = LaesOpt(bytes);
    s = r.Vaerdier;
    anvend(s.designName);
    if (!r.Fejl.isEmpty())
        platform::HandleException(platform::EConvertError(r.Fejl));
}

void gemOpt(const QString& optFilnavn, const TIndstillinger& s)
{
    platform::WriteWholeFileAtomic(optFilnavn, SkrivOpt(s));
}

} // namespace quiz
