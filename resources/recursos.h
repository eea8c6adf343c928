// SPDX-License-Identifier: GPL-3.0-or-later
// Ids shared by the menu, the accelerator table, the buttons, the dialog
// templates and the code that handles them.
#pragma once

// Resources of the main frame.
#define ID_VENTANA_PRINCIPAL 1

// Commands: menu items, accelerators and the main window's buttons.
#define IDM_ARCHIVO 100
#define IDM_NUEVO 101
#define IDM_ABRIR 102
#define IDM_GUARDAR 103
#define IDM_GUARDAR_COMO 104
#define IDM_SALIR 105
#define IDM_FESTIN 200
#define IDM_PRODUCTO 205
#define IDB_NUEVA 411
#define IDB_SIGUIENTE 412
#define IDB_ANTERIOR 413
#define IDB_EDITAR 414
#define IDB_BORRAR 415
#define IDM_FESTIN_DIA 601
#define IDM_FESTIN_SEMANA 602
#define IDM_FESTIN_MES 603
#define IDM_FESTIN_PROX 604

// Dialog templates.
#define IDD_ACERCA 2
#define IDD_EDICION 3
#define IDD_FESTIN 4
#define IDD_PROX 620

// Items of the About box (template 2).
#define IDC_ACERCA_FONDO 105
#define IDC_ACERCA_ACEPTAR 402
#define IDC_ACERCA_NOMBRE 101
#define IDC_ACERCA_VERSION 102
#define IDC_ACERCA_AUTOR_S 103
#define IDC_ACERCA_AUTOR 104
#define IDC_ACERCA_ICONO 106

// Items of the edit dialog (template 3).
#define IDC_EDIT_NOMBRES 301
#define IDC_EDIT_APELLIDOS 302
#define IDC_EDIT_DIA 501
#define IDC_EDIT_MES 502
#define IDC_EDIT_ANIO 503
#define IDC_EDIT_NOMBRES_S 101
#define IDC_EDIT_APELLIDOS_S 102
#define IDC_EDIT_FECHA_S 103
#define IDC_EDIT_DIA_S 104
#define IDC_EDIT_MES_S 105
#define IDC_EDIT_ANIO_S 106
#define IDC_EDIT_ACEPTAR 402
#define IDC_EDIT_CANCELAR 403

// Items of the report window (template 4); ~Cerrar is DID_OK.
#define IDC_FESTIN_ANTERIOR 611
#define IDC_FESTIN_SIGUIENTE 612
#define IDC_FESTIN_LISTA 615

// Items of the days-count dialog (template 620).
#define IDC_PROX_ACEPTAR 621
#define IDC_PROX_SPIN 622
