#pragma once
// A running program on a private copy of the installed data folder, with the modal dialogs,
// the messages and the desktop scripted.

#include "tests/find.h"
#include "app/forms.h"
#include "authoring/makeform.h"
#include "authoring/loadform.h"
#include "authoring/makenameform.h"
#include "game/deltagerform.h"
#include "game/quizform.h"
#include "platform/desktop.h"
#include "platform/core/errors.h"
#include "platform/core/files.h"
#include "platform/core/messages.h"
#include "platform/core/random.h"
#include "platform/core/spoerg.h"
#include "platform/modal.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

#include <unistd.h>
#include <functional>
#include <map>
#include <optional>


// The ink of a text: the rows and columns where two pictures of the same place differ, one of
// them with the text drawn and one without.
inline QRect Blaek(const QImage& med, const QImage& uden)
{
    QRect r;
    for (int y = 0; y < med.height(); ++y)
        for (int x = 0; x < med.width(); ++x)
            if (med.pixel(x, y) != uden.pixel(x, y))
                r |= QRect(x, y, 1, 1);
    return r;
}

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        dataDir = tmp.path() + "/Nifelt";
        CopyTree(NIFELT_TEST_DATA_DIR, dataDir);
        // The room of each test process listens on a block of ports of its own, so tests that run
        // side by side never take each other's port (a room picked up again needs its old one).
        QDir().mkpath(dataDir + "/Egenskaber");
        platform::WriteWholeFileAtomic(dataDir + "/Egenskaber/Salen.txt",
                                       QByteArray::number(20000 + (getpid() % 2000) * 20) + "\r\n");
        platform::SetModalHandler([this](QDialog* d) { return OnModal(d); });
        platform::SetDesktopOpener([this](const QString& s) { opened.push_back(s); });
        platform::SetQuestionHandler([this](const QString& tekst, platform::TStandardSvar standard) {
            questions.push_back({tekst, standard});
            return answerJa;
        });
        platform::SetJaNejAnnullerHandler([this](const QString& tekst, platform::TJaNejAnnuller standard) {
            questionsJaNejAnnuller.push_back(tekst);
            standardJaNejAnnuller.push_back(standard);
            return answerJaNejAnnuller;
        });
        forms.emplace(dataDir);
        m = forms->mainform();
        m->show();
        platform::RunIdleUpdates();
    }

    void TearDown() override
    {
        forms.reset();
        platform::SetModalHandler({});
        platform::SetDesktopOpener({});
        platform::SetQuestionHandler({});
        platform::SetJaNejAnnullerHandler({});
    }

    platform::TAction* Act(const QString& name) { return Find<platform::TAction>(m, name); }

    // A turn through the control panel up to the prompt: click person `felt`, let the three
    // phases run with question draw `spmDraw` (0-based), the answers in their stored order and
    // the person's formulation `svarNo` (1 the right one). The verdict is the caller's.
    void TilDommen(platform::TScriptedRandom& rnd, int felt, int spmDraw, int svarNo)
    {
        rnd.Push(spmDraw);
        platform::RunIdleUpdates(); // the program is idle between two clicks
        Find<QPushButton>(m, QString("delBut%1").arg(felt))->click();
        for (int i = 0; i < 3; ++i)
            rnd.Push(i);
        m->spilTimerTimer();
        rnd.Push(svarNo == 1 ? 0 : 1);
        if (svarNo != 1)
            rnd.Push(svarNo - 2);
        m->spilTimerTimer();
        m->spilTimerTimer();
        platform::RunIdleUpdates();
    }
    // The control panel's menu of this title, or nullptr.
    QMenu* Menu(const QString& title)
    {
        for (QAction* a : m->menuBar()->actions())
            if (a->text() == title)
                return a->menu();
        return nullptr;
    }
    authoring::TloadForm* LoadForm() { return Find<authoring::TloadForm>(m, "loadForm"); }
    authoring::TmakeNameForm* NameForm() { return Find<authoring::TmakeNameForm>(m, "makeNameForm"); }
    game::Tquizform* Board() { return forms->quizform(); }
    template <class T = QLabel>
    T* OnBoard(const QString& name) { return Find<T>(forms->quizform(), name); }
    template <class T = QWidget>
    T* OnPanel(const QString& name) { return Find<T>(m, name); }

    // The answer of the next modal dialog: a script per dialog, OK or cancel by what it did.
    platform::TModalResult OnModal(QDialog* d)
    {
        shownDialogs.push_back(d->objectName());
        auto it = scripts.find(d->objectName());
        if (it == scripts.end())
            return platform::mrCancel;
        d->setResult(QDialog::Rejected);
        platform::RunIdleUpdates();
        it->second(d);
        return d->result() == QDialog::Accepted ? platform::mrOk : platform::mrCancel;
    }

    // Scripts the picker to choose the named quiz, with the button it shows for the command.
    void ScriptPicker(const QString& quiz)
    {
        scripts["loadForm"] = [quiz](QDialog* d) {
            auto* f = static_cast<authoring::TloadForm*>(d);
            f->FormShow();
            auto* liste = Find<authoring::TNavneListe>(f, "spilnavneListe");
            const auto items = liste->findItems(quiz, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            liste->setCurrentItem(items[0]);
            f->spilnavneListeClick();
            f->spilnavneListeDblClick();
        };
    }

    // Scripts the picker to choose the named quiz and the participants dialog to take two names.
    void ScriptGame(const QString& quiz, const QString& navn1, const QString& navn2)
    {
        ScriptPicker(quiz);
        scripts["deltagerform"] = [navn1, navn2](QDialog* d) {
            static_cast<game::Tdeltagerform*>(d)->FormShow();
            Find<QLineEdit>(d, "delEdit1")->setText(navn1);
            Find<QLineEdit>(d, "delEdit2")->setText(navn2);
            Find<platform::TAction>(d, "aInsertDeltagere")->Execute();
        };
    }

    // --- the question editor ---
    authoring::Tmakeform* Editor() { return forms->Makeform(); }
    template <class T = QLineEdit>
    T* InEditor(const QString& name) { return Find<T>(Editor(), name); }
    platform::TAction* EditorAct(const QString& name) { return Find<platform::TAction>(Editor(), name); }
    // Types an item into the editor's seven fields (the concrete answers only when typed).
    void SkrivEmne(const QString& spm, const std::array<QString, 3>& svar, const std::array<QString, 3>& formulering)
    {
        InEditor("spmEdit")->setText(spm);
        const char* svarFelter[] = {"Aedit", "Bedit", "Cedit"};
        const char* formFelter[] = {"EditA", "EditB", "EditC"};
        for (std::size_t j = 0; j < 3; ++j) {
            if (!svar[j].isEmpty())
                InEditor(svarFelter[j])->setText(svar[j]);
            InEditor(formFelter[j])->setText(formulering[j]);
        }
    }
    // A quiz file's path by its name below the quiz folder ("Dyr", "Runde2/Dyr").
    QString QuizFil(const QString& rel) const { return dataDir + "/Spil/" + rel + ".opt"; }
    // nifelt-quiz check's verdict on a quiz file: 0 playable, 1 not, 2 unreadable.
    int Check(const QString& rel) const { return QProcess::execute(NIFELT_QUIZ_TOOL, {"check", QuizFil(rel)}); }

    // With NIFELT_SHOTS set to a folder, saves a picture of the control panel and the board there
    // (for looking at the windows at points of a game).
    void Shot(const QString& name)
    {
        const QString dir = qEnvironmentVariable("NIFELT_SHOTS");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        platform::RunIdleUpdates();
        m->grab().save(dir + "/" + name + "-kontrolpanel.png");
        forms->quizform()->grab().save(dir + "/" + name + "-braet.png");
    }

    // Runs a handler the way the application does: an exception is shown by the error handler.
    static void Guarded(const std::function<void()>& fn)
    {
        try {
            fn();
        } catch (const std::exception& e) {
            platform::HandleException(e);
        }
    }

    static void CopyTree(const QString& from, const QString& to)
    {
        QDir().mkpath(to);
        QDir src(from);
        for (const QFileInfo& fi : src.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (fi.isDir())
                CopyTree(fi.filePath(), to + "/" + fi.fileName());
            else
                QFile::copy(fi.filePath(), to + "/" + fi.fileName());
        }
    }

    QTemporaryDir tmp;
    QString dataDir;
    std::optional<app::TForms> forms;
    app::Tmainform* m = nullptr;
    platform::TMessageRecorder messages;
    std::map<QString, std::function<void(QDialog*)>> scripts;
    std::vector<QString> shownDialogs;
    std::vector<QString> opened;
    // The questions asked with their standard answers, and the answer they get.
    std::vector<std::pair<QString, platform::TStandardSvar>> questions;
    bool answerJa = true;
    // The questions asked with "Ja", "Nej" and "Annuller", and the answer they get.
    std::vector<QString> questionsJaNejAnnuller;
    std::vector<platform::TJaNejAnnuller> standardJaNejAnnuller; // what Enter would have answered
    platform::TJaNejAnnuller answerJaNejAnnuller = platform::TJaNejAnnuller::Annuller;
};
