#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QWidget;

namespace TestSupport {

// The buttons of the program's questions.
inline const QString yes = QStringLiteral("Да");
inline const QString no = QStringLiteral("Нет");
inline const QString cancel = QStringLiteral("Отмена");

// What a modal box looked like when it was answered.
struct SeenBox {
    QString title;
    QString text;
    QStringList buttons;
};

// Arms a watcher that, once the next modal window appears, records it and
// clicks its button whose text is `buttonText` (or closes it when empty).
// Call before the code that opens the box; read the result afterwards.
class ModalAnswer
{
public:
    explicit ModalAnswer(QString buttonText, int timeoutMs = 5000);
    bool seen() const;
    const SeenBox &box() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// Runs `action` on the next modal window once it is shown (for driving dialogs by their buttons).
void onNextModal(std::function<void(QWidget *)> action, int timeoutMs = 5000);

// Points HOME and the XDG folders at a temporary folder for the test's life.
class TempHome
{
public:
    TempHome();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// A temporary home (as TempHome) and a temporary folder for the test's own files.
class TempFiles
{
public:
    bool isValid() const { return m_files.isValid(); }
    QString home() const { return m_home.path(); }
    QString folder() const { return m_files.path(); }
    QString path(const QString &name) const { return m_files.filePath(name); }

private:
    TempHome m_home;
    QTemporaryDir m_files;
};

} // namespace TestSupport
