#pragma once

// Form1 is the program's only window, on the platform's own controls.
// Pressing Crun (or Enter anywhere in the window: Crun is the default
// button) empties TH and message, hands TZ's text to convertAction, and
// applies what it returns: the output in TH, the message, if any, in
// message, and TZ emptied undoably after an invalid character. A tooltip
// on TH then shows the steps as a table with the textbook method beside
// them, and one on message says what went wrong and where; their text is
// the plain-text explanation that screen readers read.
// TH's context menu has the box's own entries and two more that copy the
// whole step table of the last conversion, by this program's rules or the
// textbook's, as text and as HTML, and one more that opens a walk through
// its steps, which follows each new conversion and gives the focus back to
// TH when it closes. A clipboard that another program holds
// is tried again for a moment, the window going on meanwhile; a copy that
// still fails says so in message until the next copy or conversion.
// A screen reader hears the outcome, and what an undo in TZ brought back,
// without the focus moving; while the message shows, TZ's description says
// why.
// Every size comes from the layout's twips at the window's resolution, and
// follows the window to a screen of another resolution.
// In High Contrast the picture gives way to the system's window colour, the
// captions it carries are drawn as text, and message takes the system's
// text colour instead of red; the window follows the setting as it changes.

#include "words/convert/convert_action.h"
#include "words/explain/copy_failure.h"
#include "words/explain/step_table_copy.h"
#include "window/win32/announcer.h"
#include "window/win32/background.h"
#include "window/win32/explanation_tooltip.h"
#include "window/win32/gdi_handles.h"
#include "window/win32/learning_window.h"
#include "window/win32/patient_copy.h"

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

class Form1 {
public:
    // A fixed, unique class name, by which an installer finds a running copy.
    static constexpr const wchar_t *className = L"infix2postfix.Form1";

    // Control IDs, clear of IDOK and IDCANCEL.
    static constexpr int idTZ = 1001;
    static constexpr int idTH = 1002;
    static constexpr int idCrun = 1003;
    static constexpr int idMessage = 1004;
    // Posted by the first paint: what the window needs only after it shows.
    static constexpr UINT firstPainted = WM_APP + 1;

    // TH's context menu.
    static constexpr int idUndo = 2001;
    static constexpr int idCut = 2002;
    static constexpr int idCopy = 2003;
    static constexpr int idPaste = 2004;
    static constexpr int idDelete = 2005;
    static constexpr int idSelectAll = 2006;
    static constexpr int idCopyProgramSteps = 2101;
    static constexpr int idCopyTextbookSteps = 2102;
    static constexpr int idWalkSteps = 2103;
    static constexpr int idPractise = 2104;
    static constexpr int idQuiz = 2105;

    // Whether Windows asks programs for High Contrast now.
    using HighContrastQuery = bool (*)();
    static bool systemHighContrast();

    // Creates the window and its controls, hidden. COM must be initialised
    // on the calling thread, and Common Controls 6 loaded. The window asks
    // highContrast whenever the system's settings or colours change.
    explicit Form1(HINSTANCE instance, HighContrastQuery highContrast = systemHighContrast);
    ~Form1();
    Form1(const Form1 &) = delete;
    Form1 &operator=(const Form1 &) = delete;

    void show(int how);
    HWND handle() const { return hwnd; }
    HWND tooltipHandle() const { return tips->handle(); }
    const Announcer &announcements() const { return *announcer; }

    // TH's context menu as it would open now, entries enabled as they
    // apply; the caller destroys it. Its commands go to the window.
    HMENU createOutputMenu() const;

    // The learning window (the walk, the practice and the quiz), once it
    // was opened.
    LearningWindow *learningWindow() const { return learning.get(); }
    // The learning window's keys, wherever the focus is in it; the message
    // loop asks before the dialog manager. Whether the message was one of
    // them.
    bool translateWalkKey(const MSG &msg) const { return learning && learning->translateKey(msg); }

private:
    static constexpr DWORD windowStyle = WS_OVERLAPPEDWINDOW;

    static LRESULT CALLBACK windowProcedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK outputBoxProcedure(HWND box, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                               DWORD_PTR self);
    static LRESULT CALLBACK inputBoxProcedure(HWND box, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                              DWORD_PTR self);
    LRESULT handleMessage(UINT msg, WPARAM wParam, LPARAM lParam);

    void createControls();
    void applyDpi(UINT newDpi);
    void convert();
    // TH as the last conversion left it, or, veiled, empty with its menu's
    // line alone.
    void showOutput();
    void command(int id);
    void showOutputMenu(LPARAM at);
    void copySteps(StepMethod method);
    // The learning window, made on first use, opened on the tab.
    void openLearning(LearningTabId tab);
    void copyFailed(ClipboardPut put);
    // message's caption and what its tooltip and description say.
    void showMessage(const std::u16string &text, const Explanation &reason);
    void setMessage(const std::u16string &text);
    void paint(HDC dc);
    void followHighContrast();
    // Where a control sits in the client area.
    RECT placeOf(HWND control) const;

    HINSTANCE instance;
    HWND hwnd = nullptr;
    HWND TZ = nullptr;
    HWND TH = nullptr;
    HWND Crun = nullptr;
    HWND message = nullptr;
    std::array<HWND, Screen<Form1Control>::size> controls{}; // in the order of Form1Control
    std::unique_ptr<ExplanationTooltip> tips; // its control made once the window has painted
    bool painted = false;
    std::unique_ptr<Announcer> announcer;
    std::unique_ptr<LearningWindow> learning;
    bool undoing = false;
    HWND focusedBeforeDeactivation = nullptr;
    UINT dpi = 96;
    HighContrastQuery highContrastQuery;
    bool highContrast = false;
    GdiObject<HFONT> font;
    Background background;
    ConvertOutcome last;
    // While a question of the quiz waits for its answer TH holds nothing of
    // the text asked about.
    bool outputVeiled = false;

    static constexpr UINT_PTR copyRetryTimer = 1;
    PatientCopy copying;
    bool copyFailureShown = false;
};
