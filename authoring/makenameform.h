#pragma once
// The naming dialog "Ny Quiz": the name of a new quiz, refused with its reason while it cannot be
// used.

#include "authoring/quizdialogs.h"

namespace authoring {

// The naming dialog: accepts a new quiz name that is not listed yet and can be a file name.
class TmakeNameForm : public TNavneDialog {
    Q_OBJECT
public:
    TmakeNameForm(QWidget* parent, quiz::QuizStore& store, toolkit::framed::TRammeGrundX* ramme, const platform::TImageList* images);

    // The name typed, after the dialog was confirmed.
    QString Navn() const { return nameEdit->text(); }

    void FormShow();
    void aGemUpdate(platform::TAction& a);
    void aGemExecute();
    void nameEditChange();

protected:
    void showEvent(QShowEvent* e) override;
    platform::TAction* EnterKommando() override { return aGem; }

private:
    platform::TImageButton* gemButton = nullptr;
    platform::TAction* aGem = nullptr;
};

// True when a new quiz may get this name: it can be a quiz file's name (no path separator,
// neither "." nor "..", no control character) and neither begins nor ends with a space or a dot.
bool NytNavnTilladt(const QString& navn);

// Why a new quiz may not get this name, given the names of the quizzes there are; empty when it
// may.
QString NytNavnAfvisning(const QString& navn, const QStringList& eksisterende);

} // namespace authoring
