#include "platform/lyd/lydafspiller.h"

#include <QSoundEffect>
#include <QUrl>

namespace platform {

TLydafspiller::TLydafspiller() = default;

TLydafspiller::~TLydafspiller() = default;

QSoundEffect* TLydafspiller::Ny(int nr, const QString& fil)
{
    auto* e = new QSoundEffect;
    e->setVolume(float(niveau_));
    // A file the sound system cannot decode is reported once; a missing sound device is no error
    // of the file's and never reaches here as one (the effect then just stays silent).
    QObject::connect(e, &QSoundEffect::statusChanged, this, [this, e, nr] {
        if (e->status() == QSoundEffect::Error && OnAfvist)
            OnAfvist(nr);
    });
    e->setSource(QUrl::fromLocalFile(fil));
    return e;
}

void TLydafspiller::Indlaes(const std::vector<QString>& filer)
{
    effekter_.clear();
    for (std::size_t i = 0; i < filer.size(); ++i)
        effekter_.emplace_back(Ny(int(i), filer[i]));
}

void TLydafspiller::Erstat(int nr, const QString& fil)
{
    if (nr >= 0 && std::size_t(nr) < effekter_.size())
        effekter_[std::size_t(nr)].reset(Ny(nr, fil));
}

void TLydafspiller::Start(int nr)
{
    if (QSoundEffect* e = Effekt(nr)) {
        if (e->isPlaying())
            e->stop();
        e->play();
    }
}

void TLydafspiller::StopAlle()
{
    for (const auto& e : effekter_)
        e->stop();
}

void TLydafspiller::SetNiveau(double niveau)
{
    niveau_ = niveau;
    for (const auto& e : effekter_)
        e->setVolume(float(niveau));
}

QSoundEffect* TLydafspiller::Effekt(int nr) const
{
    return nr >= 0 && std::size_t(nr) < effekter_.size() ? effekter_[std::size_t(nr)].get() : nullptr;
}

} // namespace platform
