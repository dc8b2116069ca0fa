/*
 * Moves the quiz record between memory and its file image, and tests whether it is complete. The
 * record's memory layout is the file format, so both directions are plain byte copies; after
 * reading, the length of each text is clamped before the record is used. The completeness tests
 * share one routine for the two round numbers and the panel, and the yes/no forms just ask whether
 * a first lack was found.
 */
#include "quiz/nifelt.h"

#include "platform/core/errors.h"
#include "platform/core/files.h"

namespace quiz {

namespace {

// The texts have three different capacities and so three types; f must accept them all, which is
// why callers pass a generic lambda.
template <class F>
void ForEachText(TNifelt& kb, F f)
{
    for (auto& s : kb.Personer)
        f(s);
    for (auto& s : kb.Spm)
        f(s);
    for (auto& row : kb.Svar)
        for (auto& s : row)
            f(s);
    for (auto& row : kb.Formulering)
        for (auto& s : row)
            f(s);
}

std::optional<QString> ForsteMangelIHoved(const TNifelt& kb)
{
    if (kb.RundeAnt == 0)
        return QStringLiteral("Posten er ikke en quiz (RundeAnt er 0)");
    if (kb.Runde == 0)
        return QStringLiteral("Posten er ikke en quiz (Runde er 0)");
    for (int p = 1; p <= 9; ++p)
        if (kb.Personer[p].Empty())
            return QStringLiteral("Person %1 mangler").arg(p);
    // Runs once the loop above has found all nine seats filled, so an empty seat is reported
    // before a repeated name.
    if (const int p = DobbeltPerson(kb))
        return AlleredeIPanelet(kb.Personer[p].Str());
    return std::nullopt;
}

} // namespace

int DobbeltPerson(const TNifelt& kb)
{
    // Compares each seat with those before it and gives the later one of a pair: the same name in
    // seats 2 and 5 gives 5. Empty seats match nothing, so a half-filled panel can be tested too.
    for (int p = 2; p <= 9; ++p)
        for (int q = 1; q < p; ++q)
            if (!kb.Personer[p].Empty() && kb.Personer[p].Str().compare(kb.Personer[q].Str(), Qt::CaseInsensitive) == 0)
                return p;
    return 0;
}

QString AlleredeIPanelet(const QString& navn)
{
    return navn + QStringLiteral(" er allerede indført i panelet!");
}

QByteArray RecordToBytes(const TNifelt& kb)
{
    return QByteArray(reinterpret_cast<const char*>(&kb), qsizetype(kNifeltSize));
}

bool RecordFromBytes(const unsigned char* data, std::size_t size, TNifelt& kb)
{
    if (data == nullptr || size < kNifeltSize)
        return false;
    std::memcpy(&kb, data, kNifeltSize);
    ForEachText(kb, [](auto& s) { s.ClampLength(); });
    return true;
}

bool RecordFromBytes(const QByteArray& bytes, TNifelt& kb)
{
    return RecordFromBytes(reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size()), kb);
}

void LaesQuizFil(const QString& path, TNifelt& kb)
{
    const QByteArray bytes = platform::ReadFileStart(path, kNifeltSize);
    if (!RecordFromBytes(bytes, kb))
        throw platform::EInOutError(
            QStringLiteral("Filen \"%1\" er ikke en hel quiz: den fylder %2 byte, en quiz fylder %3 byte.")
                .arg(path)
                .arg(bytes.size())
                .arg(kNifeltSize));
}

void SkrivQuizFil(const QString& path, const TNifelt& kb)
{
    platform::WriteWholeFileAtomic(path, RecordToBytes(kb));
}

void InitialiserKb(TNifelt& kb)
{
    kb.RundeAnt = 1;
    kb.Runde = 1;
    kb.SpmAnt = 0;
    ForEachText(kb, [](auto& s) { s.Clear(); });
}

std::optional<QString> ForsteMangelIPanel(const TNifelt& kb)
{
    return ForsteMangelIHoved(kb);
}

std::optional<QString> ForsteMangelISpil(const TNifelt& kb)
{
    if (auto m = ForsteMangelIHoved(kb))
        return m;
    for (int i = 1; i <= 12; ++i)
        if (kb.Spm[i].Empty())
            return QStringLiteral("Spørgsmål %1 mangler").arg(i);
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 3; ++j)
            if (kb.Svar[i][j].Empty())
                return QStringLiteral("Svar %1 til spørgsmål %2 mangler").arg(j).arg(i);
    // Starts only when all 36 answers are there, so a missing answer 3 to question 12 is named
    // before a missing formulation 1 to question 1.
    for (int i = 1; i <= 12; ++i)
        for (int j = 1; j <= 3; ++j)
            if (kb.Formulering[i][j].Empty())
                return QStringLiteral("Formulering %1 til spørgsmål %2 mangler").arg(j).arg(i);
    return std::nullopt;
}

bool quizKontrol(const TNifelt& kb)
{
    return !ForsteMangelISpil(kb).has_value();
}

bool RedigerSpmKontrol(const TNifelt& kb)
{
    return !ForsteMangelIPanel(kb).has_value();
}

} // namespace quiz
