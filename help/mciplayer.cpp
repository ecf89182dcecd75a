#include "help/mciplayer.h"

#include "help/videopicture.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <windows.h>
#include <mmsystem.h>

namespace numora {

namespace {

const wchar_t kNotifyClass[] = L"NumoraVideoNotify";

LRESULT CALLBACK notifyProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MM_MCINOTIFY) {
        if (auto *player = reinterpret_cast<MciPlayer *>(GetWindowLongPtrW(window, GWLP_USERDATA)))
            player->notified(unsigned(wParam));
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// A message-only window that receives the device's notifications for `player`.
HWND createNotifyWindow(MciPlayer *player)
{
    static const bool registered = [] {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = notifyProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kNotifyClass;
        return RegisterClassW(&windowClass) != 0;
    }();
    if (!registered)
        return nullptr;
    HWND window =
        CreateWindowExW(0, kNotifyClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window)
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(player));
    return window;
}

} // namespace

// Answers Windows' requests to paint the picture's window with the device's frame: Qt would
// paint it black over the video.
class MciPlayer::PaintFilter : public QAbstractNativeEventFilter
{
public:
    PaintFilter(const MciPlayer *player, HWND window)
        : m_player(player),
          m_window(window)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~PaintFilter() override
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        // The next paint is Qt's again.
        InvalidateRect(m_window, nullptr, FALSE);
    }

    bool nativeEventFilter(const QByteArray &, void *message, qintptr *result) override
    {
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->hwnd != m_window || msg->message != WM_PAINT)
            return false;
        PAINTSTRUCT paint;
        HDC deviceContext = BeginPaint(m_window, &paint);
        RECT client;
        GetClientRect(m_window, &client);
        m_player->paintFrame(deviceContext, QRect(0, 0, client.right, client.bottom));
        EndPaint(m_window, &paint);
        if (result)
            *result = 0;
        return true;
    }

private:
    const MciPlayer *m_player;
    HWND m_window;
};

MciPlayer::MciPlayer(QObject *parent)
    : VideoPlayer(parent)
{
    // Each player has a device alias of its own: a window that opens while the last one's device
    // is still closing gets a fresh device.
    static int players = 0;
    m_alias = QStringLiteral("numoraVideo%1").arg(++players);
}

MciPlayer::~MciPlayer()
{
    close();
    if (m_notifyWindow)
        DestroyWindow(static_cast<HWND>(m_notifyWindow));
}

unsigned long MciPlayer::send(const QString &command, QString *answer) const
{
    wchar_t text[128] = {};
    const MCIERROR error = mciSendStringW(reinterpret_cast<const wchar_t *>(command.utf16()), text,
                                          DWORD(std::size(text)), static_cast<HWND>(m_notifyWindow));
    if (answer)
        *answer = error == 0 ? QString::fromWCharArray(text) : QString();
    return error;
}

VideoPlayer::Error MciPlayer::errorFor(unsigned long mciError)
{
    switch (mciError) {
    case 0: return NoError;
    case MCIERR_FILE_NOT_FOUND: return FileMissing;
    case MCIERR_FILE_READ: return FileUnreadable;
    case MCIERR_DEVICE_NOT_INSTALLED:
    case MCIERR_INVALID_DEVICE_NAME:
    case MCIERR_UNRECOGNIZED_COMMAND: return NoDevice;
    default:
        // A file the device cannot read as a video, or one whose codec the system lacks (the
        // device then cannot load its driver for it).
        return NotPlayable;
    }
}

void MciPlayer::open()
{
    close();
    m_error = checkFile(m_fileName);
    if (m_error != NoError)
        return;
    if (!m_notifyWindow)
        m_notifyWindow = createNotifyWindow(this);
    const QString path = QDir::toNativeSeparators(QFileInfo(m_fileName).absoluteFilePath());
    m_error = errorFor(send(QStringLiteral("open \"%1\" type avivideo alias %2").arg(path, m_alias)));
    m_open = m_error == NoError;
}

void MciPlayer::play()
{
    if (!m_open || m_error != NoError)
        return;
    m_playWanted = true;
    if (m_picture)
        startPlaying();
}

void MciPlayer::setDisplay(VideoPicture *picture)
{
    m_picture = picture;
    if (!m_open || m_error != NoError || !picture)
        return;
    const auto window = quintptr(picture->winId());
    Error error = errorFor(send(QStringLiteral("window %1 handle %2").arg(m_alias).arg(window)));
    QString source;
    if (error == NoError)
        error = errorFor(send(QStringLiteral("where %1 source").arg(m_alias), &source));
    if (error == NoError) {
        // "left top width height" of the video's frames.
        const QStringList parts = source.split(u' ', Qt::SkipEmptyParts);
        const QSize frameSize = parts.size() == 4 ? QSize(parts[2].toInt(), parts[3].toInt()) : QSize();
        QRect target = frameSize.isEmpty() ? picture->rect() : picture->frameRect(frameSize);
        // The device draws in the native window's pixels.
        const qreal ratio = picture->devicePixelRatioF();
        target = QRect(qRound(target.x() * ratio), qRound(target.y() * ratio), qRound(target.width() * ratio),
                       qRound(target.height() * ratio));
        error = errorFor(send(QStringLiteral("put %1 destination at %2 %3 %4 %5")
                                  .arg(m_alias)
                                  .arg(target.x())
                                  .arg(target.y())
                                  .arg(target.width())
                                  .arg(target.height())));
    }
    if (error != NoError) {
        m_error = error;
        return;
    }
    m_paintFilter = std::make_unique<PaintFilter>(this, reinterpret_cast<HWND>(window));
    if (m_playWanted)
        startPlaying();
}

void MciPlayer::paintFrame(void *deviceContext, const QRect &area) const
{
    const auto dc = static_cast<HDC>(deviceContext);
    const RECT all = {area.left(), area.top(), area.right() + 1, area.bottom() + 1};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    if (m_open)
        send(QStringLiteral("update %1 hdc %2").arg(m_alias).arg(quintptr(dc)));
}

void MciPlayer::startPlaying()
{
    if (m_playing)
        return;
    m_playing = true;
    m_error = errorFor(send(QStringLiteral("play %1 notify").arg(m_alias)));
}

void MciPlayer::notified(unsigned flags)
{
    if (flags & MCI_NOTIFY_FAILURE)
        fail(NotPlayable);
}

void MciPlayer::close()
{
    m_playWanted = false;
    m_playing = false;
    if (!m_open)
        return;
    m_open = false;
    send(QStringLiteral("close %1").arg(m_alias));
    m_paintFilter.reset();
}

QString MciPlayer::status(const QString &item) const
{
    QString answer;
    if (!m_open || send(QStringLiteral("status %1 %2").arg(m_alias, item), &answer) != 0)
        return {};
    return answer;
}

} // namespace numora
