/*
 * Makes Qt widgets for controls on demand and keeps them in step with the control tree. widgetOf
 * goes through the Widgets service, whose construction starts the QApplication. Its of() makes
 * missing ancestors first, so that a new widget can join its parent's box, and leaves the widget
 * hidden. The timer tick then copies the enabled and visible state from the controls and runs Qt's
 * events.
 */
#include "ui/widgets/Widgets.h"

#include "graph/Error.h"
#include "graph/Host.h"
#include "graph/Idle.h"
#include "ui/ControlTree.h"

#include <control/Ui.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QPainter>

#include <clocale>
#include <cstdio>

namespace host::ui {
namespace {

class SymbolButton : public QAbstractButton {
public:
    explicit SymbolButton(const Control& button) : m_image(button.text("image").c_str())
    {
        // The picture's own size fills in for what the control leaves out: a 32 by 32 image with
        // just a width of 20 gives a button of 20 by 32.
        setFixedSize(button.get("width", m_image.width()).toInt(), button.get("height", m_image.height()).toInt());
        connect(this, &QAbstractButton::clicked, [&button] {
            // Exceptions must not travel through Qt's event dispatch, so an Error from the command
            // ends here as a displayed message.
            try {
                if (button.has("command"))
                    control::press(button.path());
            } catch (const Error& error) {
                display(control::Severity::Error, error.describe());
            }
        });
    }

private:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, m_image); }

    QPixmap m_image;
};

/// All but a picture button is a plain box that stacks its children.
QWidget* makeWidget(const Control& control)
{
    if (control.type->name == "symbolButton")
        return new SymbolButton(control);
    // The layout is made together with the box because of() adds children through layout().
    auto* box = new QWidget;
    (new QVBoxLayout(box))->setContentsMargins({});
    // The height is read on the strength of the width alone, so the two belong together.
    if (control.has("initialWidth"))
        box->resize(control.get("initialWidth").toInt(), control.get("initialHeight").toInt());
    return box;
}

bool isVisible(const Control& control)
{
    // The direct parent is enough: Qt hides everything inside a hidden widget, so deeper
    // descendants vanish with it.
    const bool isFoldedAway = control.parent && control.parent->get("collapse").toBool();
    return control.isShown() && !isFoldedAway;
}

/// Plug-ins choose their colours for Maya's dark grey.
QPalette darkPalette()
{
    QPalette palette(QColor(93, 93, 93), QColor(68, 68, 68));
    palette.setColor(QPalette::Base, QColor(43, 43, 43));
    palette.setColor(QPalette::Highlight, QColor(82, 133, 166));
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(role, QColor(200, 200, 200));
    palette.setColor(QPalette::PlaceholderText, QColor(128, 128, 128));
    return palette;
}

/// Passes Qt's messages on, but for those about the desktop that is missing.
void displayQtMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (!text.startsWith("This plugin does not support") && !text.contains("XDG_RUNTIME_DIR"))
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

class Widgets {
public:
    Widgets()
    {
        // Comes before QApplication so that messages from its start-up are filtered too.
        qInstallMessageHandler(displayQtMessage);
        // Qt adopts the user's locale, which would change how the rest of the process reads and writes numbers.
        const std::string locale = std::setlocale(LC_ALL, nullptr);
        m_application = std::make_unique<QApplication>(m_argumentCount, m_arguments);
        // Uses the copied string, since a later setlocale call may invalidate the pointer that the
        // earlier one returned.
        std::setlocale(LC_ALL, locale.c_str());
        QApplication::setPalette(darkPalette());
        QApplication::setFont(QFont("DejaVu Sans", 9));
        timerTick().connect([this](bool) { update(); });
    }

    ~Widgets()
    {
        // Goes from the back because a Qt parent deletes its children: they have to go first. It
        // happens in the destructor's body, while m_application still exists.
        for (; !m_entries.empty(); m_entries.pop_back())
            delete m_entries.back().widget;
    }

    QWidget* of(Control& control)
    {
        if (const auto found = std::ranges::find(m_entries, &control, &Entry::control); found != m_entries.end())
            return found->widget;

        QWidget* widget = makeWidget(control);
        widget->setObjectName(control.name.c_str());
        // This recursion registers the parent before the child, which gives m_entries its order.
        if (control.parent)
            of(*control.parent)->layout()->addWidget(widget);
        // An explicit hide stops Qt from showing the child along with its parent; update() decides
        // when it appears.
        widget->hide();
        m_entries.push_back({&control, widget});
        control.deleted.connect([this, widget] {
            std::erase_if(m_entries, [widget](const Entry& entry) { return entry.widget == widget; });
            delete widget;
        });
        return widget;
    }

private:
    struct Entry {
        const Control* control;
        QWidget* widget;
    };

    void update()
    {
        // By index, because a widget that appears may run code that asks for another.
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            m_entries[i].widget->setEnabled(m_entries[i].control->isEnabled());
            m_entries[i].widget->setVisible(isVisible(*m_entries[i].control));
        }
        QApplication::processEvents();
        // Without a running event loop, processEvents does not carry out deleteLater requests, so
        // they are delivered here.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // QApplication keeps and edits its arguments.
    std::string m_words[3] = {"vantor-host", "-platform", "offscreen"};
    char* m_arguments[4] = {m_words[0].data(), m_words[1].data(), m_words[2].data(), nullptr};
    // QApplication holds this by reference, so it is a member declared ahead of m_application and
    // thus outlives it.
    int m_argumentCount = 3;
    std::unique_ptr<QApplication> m_application;
    std::vector<Entry> m_entries; // parents before their children
};

} // namespace

QWidget* widgetOf(Control& control)
{
    return service<Widgets>().of(control);
}

} // namespace host::ui
