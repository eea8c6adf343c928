// SPDX-License-Identifier: GPL-3.0-or-later
// The window API that the program calls: handles, window classes, messages,
// styles, dialogs from templates, controls, message boxes, the window list and
// the file dialog. It is implemented over Qt 6 Widgets in the other files of
// this folder; no Qt type crosses this header. Every text that crosses it is
// code page 850. Constants that the program's design fixes keep their values;
// the others are this layer's own.
//
// Coordinates are pixels from the lower left corner, y upwards: a top-level
// window's relative to the screen, a child's relative to its parent's area.
// A frame's cx x cy is the area of its Qt window: the window manager draws the
// title bar and border outside it; a standard frame's menu bar lies inside, at
// the top, and its client is what is left below it. Dialog templates are in
// dialog units (a quarter of the default font's average character width, an
// eighth of its height).
#pragma once

#include <cstdint>

// ---------------------------------------------------------------- basic types
typedef int32_t LONG;
typedef uint32_t ULONG;
typedef int16_t SHORT;
typedef uint16_t USHORT;
typedef unsigned char UCHAR;
typedef char CHAR;
typedef int BOOL;
typedef char* PSZ;
typedef const char* PCSZ;

typedef ULONG HWND;     // names an entry of the layer's window table; 0 is none
typedef ULONG HAB;
typedef ULONG HMQ;
typedef ULONG HPS;
typedef ULONG HMODULE;
typedef ULONG HSWITCH;
typedef ULONG HPOINTER;
typedef ULONG PID;

typedef void* MPARAM;
typedef void* MRESULT;
typedef MRESULT (*PFNWP)(HWND, ULONG, MPARAM, MPARAM);

#define TRUE 1
#define FALSE 0
#define NULLHANDLE ((ULONG)0)
#define HWND_DESKTOP ((HWND)1)
#define HWND_TOP ((HWND)3)
#define HWND_BOTTOM ((HWND)4)

// Packing and unpacking of message parameters.
#define MPVOID ((MPARAM)0)
#define MPFROMP(p) ((MPARAM)(p))
#define MPFROMLONG(l) ((MPARAM)(intptr_t)(LONG)(l))
#define MPFROMSHORT(s) ((MPARAM)(intptr_t)(USHORT)(s))
#define MPFROM2SHORT(s1, s2) ((MPARAM)(intptr_t)(((ULONG)(USHORT)(s2) << 16) | (USHORT)(s1)))
#define PVOIDFROMMP(mp) ((void*)(mp))
#define LONGFROMMP(mp) ((LONG)(intptr_t)(mp))
#define SHORT1FROMMP(mp) ((USHORT)((uintptr_t)(mp) & 0xFFFF))
#define SHORT2FROMMP(mp) ((USHORT)(((uintptr_t)(mp) >> 16) & 0xFFFF))
#define CHAR1FROMMP(mp) ((UCHAR)((uintptr_t)(mp) & 0xFF))
#define MRFROMLONG(l) ((MRESULT)(intptr_t)(LONG)(l))
#define LONGFROMMR(mr) ((LONG)(intptr_t)(mr))
#define SHORT1FROMMR(mr) ((USHORT)((uintptr_t)(mr) & 0xFFFF))

// ------------------------------------------------------------------ messages
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_SIZE 0x0007
#define WM_COMMAND 0x0020
#define WM_PAINT 0x0023
#define WM_CLOSE 0x0029
#define WM_QUIT 0x002A
#define WM_INITDLG 0x003B
#define WM_CHAR 0x007A

// Sources of a WM_COMMAND (low 16 bits of mp2).
#define CMDSRC_PUSHBUTTON 1
#define CMDSRC_MENU 2
#define CMDSRC_ACCELERATOR 3
#define CMDSRC_OTHER 0

// WM_CHAR: mp1 = key flags (low 16 bits), repeat (byte 2), scan code (byte 3);
// mp2 = character (low 16 bits), virtual key (high 16 bits).
#define KC_CHAR 0x0001
#define KC_VIRTUALKEY 0x0002
#define KC_SCANCODE 0x0004
#define KC_SHIFT 0x0008
#define KC_CTRL 0x0010
#define KC_ALT 0x0020
#define KC_KEYUP 0x0040

#define VK_BACKSPACE 0x05
#define VK_TAB 0x06
#define VK_BACKTAB 0x07
#define VK_NEWLINE 0x08
#define VK_ESC 0x0F
#define VK_SPACE 0x10
#define VK_HOME 0x14
#define VK_LEFT 0x15
#define VK_UP 0x16
#define VK_RIGHT 0x17
#define VK_DOWN 0x18
#define VK_INSERT 0x1A
#define VK_DELETE 0x1B
#define VK_ENTER 0x1E
#define VK_F1 0x20
#define VK_F2 0x21
#define VK_F3 0x22
#define VK_F4 0x23
#define VK_END 0x13
#define VK_PAGEUP 0x11
#define VK_PAGEDOWN 0x12

// Dialog results and ids.
#define DID_OK 1
#define DID_CANCEL 2
#define DID_ERROR 0xFFFF

// ------------------------------------------------------------ window classes
extern const PCSZ WC_FRAME;
extern const PCSZ WC_BUTTON;
extern const PCSZ WC_STATIC;
extern const PCSZ WC_ENTRYFIELD;
extern const PCSZ WC_SPINBUTTON;
extern const PCSZ WC_LISTBOX;

// -------------------------------------------------------------------- styles
#define WS_VISIBLE 0x80000000UL
#define WS_DISABLED 0x40000000UL
#define WS_CLIPCHILDREN 0x20000000UL
#define WS_CLIPSIBLINGS 0x10000000UL
#define WS_SAVEBITS 0x04000000UL
#define WS_GROUP 0x00010000UL
#define WS_TABSTOP 0x00020000UL

#define FS_SIZEBORDER 0x00000008UL
#define FS_DLGBORDER 0x00000080UL

#define FCF_TITLEBAR 0x00000001UL
#define FCF_SYSMENU 0x00000002UL
#define FCF_MENU 0x00000004UL
#define FCF_SIZEBORDER 0x00000008UL
#define FCF_MINBUTTON 0x00000010UL
#define FCF_MAXBUTTON 0x00000020UL
#define FCF_DLGBORDER 0x00000100UL
#define FCF_TASKLIST 0x00000800UL
#define FCF_SHELLPOSITION 0x00000400UL
#define FCF_ICON 0x00004000UL
#define FCF_ACCELTABLE 0x00008000UL

#define BS_PUSHBUTTON 0x0000UL
#define BS_DEFAULT 0x0400UL

#define SS_TEXT 0x0001UL
#define SS_GROUPBOX 0x0002UL
#define SS_ICON 0x0003UL
#define SS_FGNDRECT 0x0005UL
#define SS_AUTOSIZE 0x0040UL
#define DT_LEFT 0x0000UL
#define DT_TOP 0x0000UL
#define DT_CENTER 0x0100UL
#define DT_RIGHT 0x0200UL
#define DT_VCENTER 0x0400UL
#define DT_MNEMONIC 0x2000UL

#define ES_AUTOSCROLL 0x0004UL
#define ES_MARGIN 0x0008UL

#define SPBS_MASTER 0x0001UL
#define SPBS_NUMERICONLY 0x0004UL
#define SPBS_JUSTRIGHT 0x0010UL
#define SPBS_FASTSPIN 0x0100UL

#define LS_HORZSCROLL 0x0004UL

// ------------------------------------------------------------ control messages
#define LM_QUERYITEMCOUNT 0x0160
#define LM_INSERTITEM 0x0161
#define LM_DELETEITEM 0x0163
#define LM_QUERYITEMTEXT 0x0168
#define LM_DELETEALL 0x016E
#define LIT_END (-1)
// LM_INSERTITEM: mp1 index (or LIT_END), mp2 the text; returns the index.
// LM_DELETEITEM: mp1 index; returns the number of items left.
// LM_QUERYITEMTEXT: mp1 MPFROM2SHORT(index, buffer size), mp2 the buffer;
// returns the length copied (the text is cut to fit, always terminated).

#define EM_SETTEXTLIMIT 0x0143   // mp1 the limit in characters (32 by default)

#define SPBM_SETLIMITS 0x0202
#define SPBM_SETCURRENTVALUE 0x0205
#define SPBM_QUERYVALUE 0x0206
#define SPBQ_UPDATEIFVALID 0
#define SPBQ_ALWAYSUPDATE 1
#define SPBQ_DONOTUPDATE 3
// SPBM_SETLIMITS: mp1 upper, mp2 lower. SPBM_SETCURRENTVALUE: mp1 the value.
// SPBM_QUERYVALUE: mp1 the address of a LONG (an int here: the same size) that
// receives the value, always within the limits; mp2 MPFROM2SHORT(0, SPBQ_*);
// returns TRUE.

// ------------------------------------------------------ presentation params
#define PP_FOREGROUNDCOLOR 1UL
#define PP_BACKGROUNDCOLOR 3UL
#define PP_FONTNAMESIZE 15UL

#define SYSCLR_WINDOW (-20L)

// ---------------------------------------------------------------- geometry
#define SWP_SIZE 0x0001UL
#define SWP_MOVE 0x0002UL
#define SWP_ZORDER 0x0004UL
#define SWP_SHOW 0x0008UL
#define SWP_HIDE 0x0010UL
#define SWP_ACTIVATE 0x0080UL
#define SWP_MINIMIZE 0x0400UL
#define SWP_RESTORE 0x1000UL

typedef struct {
    ULONG fl;
    LONG cy;
    LONG cx;
    LONG y;
    LONG x;
    HWND hwndInsertBehind;
    HWND hwnd;
} SWP;

typedef struct {
    LONG xLeft;
    LONG yBottom;
    LONG xRight;
    LONG yTop;
} RECTL;

#define SV_CXSCREEN 20
#define SV_CYSCREEN 21

// ---------------------------------------------------------- message boxes
#define MB_OK 0x0000UL
#define MB_OKCANCEL 0x0001UL
#define MB_YESNO 0x0004UL
#define MB_YESNOCANCEL 0x0005UL
#define MB_QUERY 0x0010UL
#define MB_WARNING 0x0020UL
#define MB_INFORMATION 0x0030UL
#define MB_ERROR 0x0040UL
#define MB_DEFBUTTON1 0x0000UL
#define MB_DEFBUTTON2 0x0100UL
#define MB_DEFBUTTON3 0x0200UL

#define MBID_OK 1
#define MBID_CANCEL 2
#define MBID_YES 6
#define MBID_NO 7
#define MBID_ERROR 0xFFFF

// --------------------------------------------------------------- window list
#define SWL_INVISIBLE 1
#define SWL_GRAYED 2
#define SWL_VISIBLE 4
#define MAXNAMEL 60

typedef struct {
    HWND hwnd;
    HWND hwndIcon;
    ULONG hprog;
    PID idProcess;
    ULONG idSession;
    ULONG uchVisibility;
    ULONG fbJump;
    CHAR szSwtitle[MAXNAMEL + 4];
    ULONG bProgType;
} SWCNTRL;

// -------------------------------------------------------------- file dialog
#define CCHMAXPATH 260
#define FDS_CENTER 0x00000001UL
#define FDS_OPEN_DIALOG 0x00000100UL
#define FDS_SAVEAS_DIALOG 0x00000200UL
#define FDS_ENABLEFILELB 0x00000800UL

typedef struct {
    ULONG cbSize;
    ULONG fl;
    ULONG ulUser;
    LONG lReturn;
    LONG lSRC;
    PSZ pszTitle;
    PSZ pszOKButton;
    PFNWP pfnDlgProc;
    PSZ pszIType;
    PSZ pszIDrive;
    HMODULE hMod;
    CHAR szFullFile[CCHMAXPATH];   // in: the pattern; out: the chosen file in drive form
    LONG x;
    LONG y;
} FILEDLG;

// -------------------------------------------------------------- resources
// The program's own module (NULLHANDLE) holds these, defined in resources/.

// Menu: one row an item; a submenu row at level 0 opens the items of level 1
// that follow it.
#define MIS_TEXT 0x0001
#define MIS_SUBMENU 0x0010
#define MIS_SEPARATOR 0x0004
#define MIA_DISABLED 0x4000
#define MIT_SEPARATOR 0xFFFF

typedef struct {
    USHORT nivel;     // 0 submenu of the bar, 1 item inside the last submenu
    USHORT estilo;    // MIS_*
    USHORT atributo;  // MIA_*
    USHORT id;
    PCSZ texto;       // "~" marks the mnemonic, "\t" starts the key text
} MENUITEM_RC;

typedef struct {
    USHORT id;
    const MENUITEM_RC* items;
    int cantidad;
} MENU_RC;

// Accelerators.
#define AF_CHAR 0x0001
#define AF_VIRTUALKEY 0x0002
#define AF_SCANCODE 0x0004
#define AF_SHIFT 0x0008
#define AF_CONTROL 0x0010
#define AF_ALT 0x0020
#define AF_LONEKEY 0x0040
#define AF_SYSCOMMAND 0x0100
#define AF_HELP 0x0200

typedef struct {
    USHORT fs;   // AF_*
    USHORT key;  // a character for AF_CHAR, a VK_* for AF_VIRTUALKEY
    USHORT cmd;
} ACCEL;

typedef struct {
    USHORT id;
    const ACCEL* teclas;
    int cantidad;
} ACCELTABLE_RC;

// Icon: 32 rows of 32 characters; each character picks a colour of the
// palette, and ' ' is transparent (the mask).
typedef struct {
    char clave;
    ULONG rgb;   // 0x00RRGGBB
} COLORICONO_RC;

typedef struct {
    USHORT id;
    const COLORICONO_RC* paleta;
    int colores;
    const char* const* filas;   // 32 rows of 32 characters
    int puntoX;                 // hot spot
    int puntoY;
    PCSZ descripcion;   // the picture in words, for screen readers
} ICONO_RC;

// Dialog templates, in dialog units from the lower left corner of the frame.
// The first item is the frame itself.
typedef struct {
    PCSZ clase;
    USHORT id;
    PCSZ texto;
    SHORT x, y, cx, cy;
    ULONG estilo;
    ULONG controles;   // frame only: FCF_*
    LONG colorFrente;  // PP_FOREGROUNDCOLOR, or -1 for none
    PCSZ fuente;       // PP_FONTNAMESIZE such as "18.Tms Rmn", or nullptr
} DLGITEM_RC;

typedef struct {
    USHORT id;
    const DLGITEM_RC* items;
    int cantidad;
} DLGTEMPLATE_RC;

typedef struct {
    const MENU_RC* menus;
    int cantMenus;
    const ACCELTABLE_RC* aceleradores;
    int cantAceleradores;
    const ICONO_RC* iconos;
    int cantIconos;
    const DLGTEMPLATE_RC* dialogos;
    int cantDialogos;
} RECURSOS_RC;

// The program's resources; the program defines this object.
extern const RECURSOS_RC RecursosPrograma;

// --------------------------------------------------------------- functions
typedef struct {
    HWND hwnd;
    ULONG msg;
    MPARAM mp1;
    MPARAM mp2;
    ULONG time;
} QMSG;

// The calls that read resources name the program's resource object here, in
// code the program compiles itself, so that the linker always takes that
// object along with them.
HAB PmInitialize(ULONG opciones, const RECURSOS_RC* programa);
inline HAB WinInitialize(ULONG opciones) { return PmInitialize(opciones, &RecursosPrograma); }
BOOL WinTerminate(HAB hab);
// The layer's own state back as a run starts (estado.h): every window gone,
// no queue, classes, fixed screen or extra resources.
void PmReiniciarEstado();
HMQ WinCreateMsgQueue(HAB hab, LONG tam);
BOOL WinDestroyMsgQueue(HMQ hmq);
BOOL WinRegisterClass(HAB hab, PCSZ clase, PFNWP proc, ULONG estilo, ULONG bytes);
HWND PmCreateStdWindow(const RECURSOS_RC* programa, HWND padre, ULONG estiloFrame, ULONG* controles,
                       PCSZ clase, PCSZ titulo, ULONG estiloCliente, HMODULE modulo, ULONG id, HWND* cliente);
inline HWND WinCreateStdWindow(HWND padre, ULONG estiloFrame, ULONG* controles, PCSZ clase, PCSZ titulo,
                               ULONG estiloCliente, HMODULE modulo, ULONG id, HWND* cliente)
{
    return PmCreateStdWindow(&RecursosPrograma, padre, estiloFrame, controles, clase, titulo, estiloCliente,
                             modulo, id, cliente);
}
HWND WinCreateWindow(HWND padre, PCSZ clase, PCSZ texto, ULONG estilo, LONG x, LONG y, LONG cx,
                     LONG cy, HWND dueno, HWND detras, ULONG id, void* datos, void* presParams);
BOOL WinDestroyWindow(HWND hwnd);
BOOL WinIsWindow(HAB hab, HWND hwnd);

// One queue for the whole program; WinGetMsg takes the messages in order (the
// filter arguments are not used) and returns FALSE when it takes WM_QUIT.
BOOL WinGetMsg(HAB hab, QMSG* qmsg, HWND filtro, ULONG primero, ULONG ultimo);
MRESULT WinDispatchMsg(HAB hab, QMSG* qmsg);
BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Dialogs are application-modal. WinLoadDlg returns 0 for an id that names no
// template. WinProcessDlg returns the code given to WinDismissDlg, or
// DID_ERROR when the dialog was destroyed without it.
HWND PmLoadDlg(const RECURSOS_RC* programa, HWND padre, HWND dueno, PFNWP proc, HMODULE modulo, ULONG id,
               void* datos);
inline HWND WinLoadDlg(HWND padre, HWND dueno, PFNWP proc, HMODULE modulo, ULONG id, void* datos)
{
    return PmLoadDlg(&RecursosPrograma, padre, dueno, proc, modulo, id, datos);
}
ULONG WinProcessDlg(HWND hwnd);
inline ULONG WinDlgBox(HWND padre, HWND dueno, PFNWP proc, HMODULE modulo, ULONG id, void* datos)
{
    HWND dlg = PmLoadDlg(&RecursosPrograma, padre, dueno, proc, modulo, id, datos);
    if (dlg == NULLHANDLE)
        return DID_ERROR;
    ULONG resultado = WinProcessDlg(dlg);
    WinDestroyWindow(dlg);
    return resultado;
}
MRESULT WinDefDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinDismissDlg(HWND hwnd, ULONG resultado);

HWND WinWindowFromID(HWND padre, ULONG id);
HWND WinQueryWindow(HWND hwnd, LONG cual);
#define QW_PARENT 5
#define QW_OWNER 4
#define FID_CLIENT 0x8008   // WinWindowFromID(frame, FID_CLIENT) is a standard frame's client
MRESULT WinSendDlgItemMsg(HWND dlg, ULONG id, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinSetWindowText(HWND hwnd, PCSZ texto);
BOOL WinSetDlgItemText(HWND dlg, ULONG id, PCSZ texto);
LONG WinQueryWindowText(HWND hwnd, LONG tam, PSZ texto);
LONG WinQueryDlgItemText(HWND dlg, ULONG id, LONG tam, PSZ texto);
BOOL WinEnableWindowUpdate(HWND hwnd, BOOL activar);
BOOL WinSetFocus(HWND escritorio, HWND hwnd);
HWND WinQueryFocus(HWND escritorio);
BOOL WinSetPresParam(HWND hwnd, ULONG id, ULONG tam, void* valor);

BOOL WinQueryWindowPos(HWND hwnd, SWP* swp);
BOOL WinSetWindowPos(HWND hwnd, HWND detras, LONG x, LONG y, LONG cx, LONG cy, ULONG fl);
BOOL WinQueryWindowRect(HWND hwnd, RECTL* rcl);
LONG WinQuerySysValue(HWND escritorio, LONG cual);

HPS WinBeginPaint(HWND hwnd, HPS hps, RECTL* rcl);
BOOL WinFillRect(HPS hps, const RECTL* rcl, LONG color);
BOOL WinEndPaint(HPS hps);

// Message boxes: modal; return the MBID_* of the button pressed.
ULONG WinMessageBox(HWND padre, HWND dueno, PCSZ texto, PCSZ titulo, ULONG id, ULONG estilo);
// For a run that shows no window (si): from now on every message box is
// "festin: " and its text on standard error, answered as Esc would answer
// it, and PmErroresEnTerminal counts those with the error icon since.
void PmCajasEnTerminal(bool si);
int PmErroresEnTerminal();

// Window list: only the visibility of an entry is honoured.
HSWITCH WinQuerySwitchHandle(HWND hwnd, PID pid);
ULONG WinQuerySwitchEntry(HSWITCH hsw, SWCNTRL* swctl);
ULONG WinChangeSwitchEntry(HSWITCH hsw, SWCNTRL* swctl);

// Standard file dialog: modal; returns 0 when it could not be shown.
HWND WinFileDlg(HWND padre, HWND dueno, FILEDLG* dlg);
