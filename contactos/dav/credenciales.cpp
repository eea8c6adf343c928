// SPDX-License-Identifier: GPL-3.0-or-later
// The keyring through libsecret, asked only when the Secret Service already
// owns its name on the session bus, so that a run in a terminal or in cron
// neither starts a keyring nor waits for one; ~/.netrc checked by its mode.
#include "contactos/dav/credenciales.h"

#include "platform/os/os.h"

#include <libsecret/secret.h>

namespace {

// Items of `secret-tool store --label=... server HOST user NAME`: any schema,
// matched by the attributes alone.
const SecretSchema Esquema = {"org.freedesktop.Secret.Generic",
                              SECRET_SCHEMA_DONT_MATCH_NAME,
                              {{"server", SECRET_SCHEMA_ATTRIBUTE_STRING},
                               {"user", SECRET_SCHEMA_ATTRIBUTE_STRING},
                               {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                              0,
                              nullptr,
                              nullptr,
                              nullptr,
                              nullptr,
                              nullptr,
                              nullptr,
                              nullptr};

// Asks the bus daemon itself, through NameHasOwner, whether anyone owns the Secret Service name. A
// call sent to that name could make the bus start the service; this one cannot. Without a session
// bus, or when the call fails or takes over 2000 ms, the answer is false.
bool LlaveroEnMarcha()
{
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (bus == nullptr) {
        g_clear_error(&error);
        return false;
    }
    GVariant* r = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                              "org.freedesktop.DBus", "NameHasOwner",
                                              g_variant_new("(s)", "org.freedesktop.secrets"), G_VARIANT_TYPE("(b)"),
                                              G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, &error);
    // A gboolean and not a bool, since "(b)" makes g_variant_get write a whole gboolean. It stays
    // FALSE when there was no reply.
    gboolean tiene = FALSE;
    if (r != nullptr) {
        g_variant_get(r, "(b)", &tiene);
        g_variant_unref(r);
    }
    g_clear_error(&error);
    g_object_unref(bus);
    return tiene;
}

}   // namespace

// Searches by the "server" attribute alone and takes the user name from the item found. *usuario
// and *clave are written together or not at all.
bool BuscarEnLlavero(const std::string& host, std::string* usuario, std::string* clave)
{
    if (!LlaveroEnMarcha())
        return false;
    GError* error = nullptr;
    // SECRET_SEARCH_UNLOCK lets a locked keyring ask the user to open it, so this call may wait
    // for a person. A failed search gives an empty list and ends as "not found".
    GList* items = secret_password_search_sync(
        &Esquema, static_cast<SecretSearchFlags>(SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS), nullptr, &error,
        "server", host.c_str(), nullptr);
    g_clear_error(&error);
    bool hallada = false;
    for (GList* i = items; i != nullptr && !hallada; i = i->next) {
        SecretRetrievable* item = static_cast<SecretRetrievable*>(i->data);
        GHashTable* atributos = secret_retrievable_get_attributes(item);
        const char* nombre = static_cast<const char*>(g_hash_table_lookup(atributos, "user"));
        SecretValue* valor = secret_retrievable_retrieve_secret_sync(item, nullptr, nullptr);
        const char* texto = valor != nullptr ? secret_value_get_text(valor) : nullptr;
        // Both pointers belong to atributos and valor, so the strings are copied before those are
        // released below. An item without a "user" attribute, or whose secret is not text, is
        // passed over.
        if (nombre != nullptr && texto != nullptr) {
            *usuario = nombre;
            *clave = texto;
            hallada = true;
        }
        if (valor != nullptr)
            secret_value_unref(valor);
        g_hash_table_unref(atributos);
    }
    g_list_free_full(items, g_object_unref);
    return hallada;
}

// OsNetrc classifies the file and leaves its path in buf. *ruta gets that path only for a private
// file, while the messages name it in the refused cases too.
bool NetrcUtilizable(std::string* ruta, std::string* problema)
{
    char buf[4096];
    tNetrc n = OsNetrc(buf, sizeof buf);
    *ruta = n == NETRC_PRIVADO ? buf : "";
    if (n == NETRC_AJENO)
        *problema = std::string("no se usa ") + buf + ": pertenece a otro usuario.";
    else if (n == NETRC_ABIERTO)
        *problema = std::string("no se usa ") + buf
                    + ": otros usuarios pueden leerlo y guarda contraseñas; hágalo privado con «chmod 600 " + buf
                    + "».";
    // Having no file is a success with *ruta empty; IniciarHttp then goes on without one.
    return n == NETRC_NO_HAY || n == NETRC_PRIVADO;
}
