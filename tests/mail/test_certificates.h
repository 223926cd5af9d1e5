/*
 * Runs openssl to build a key and a self-signed CA certificate, then server certificates signed
 * with it, and hands out their paths. The constructor does all the work, and the order counts: the
 * CA files must exist before a server certificate can refer to them. The paths point into the
 * object's own temporary folder, so keep it alive while they are in use.
 */
#pragma once
// A test CA and two server certificates it signed, made with `openssl req`
// in a folder of their own: one for 127.0.0.1 (and "localhost"), one for
// another host only.
#include <stdexcept>
#include <string>

#include "mail/smtp_peer.h"
#include "support/temp_dir.h"

namespace mailtest {

class CTestCertificates {
public:
    CTestCertificates() {
        Make({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-keyout",
              File("ca.key"), "-out", CaFile(), "-days", "2", "-subj", "/CN=Showrite Test CA", "-addext",
              "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
        MakeServer("local", "subjectAltName=IP:127.0.0.1,DNS:localhost");
        MakeServer("other", "subjectAltName=DNS:other.example");
    }

    std::string CaFile() const { return File("ca.pem"); }
    // name: "local" or "other".
    std::string Cert(const std::string& name) const { return File(name + ".pem"); }
    std::string Key(const std::string& name) const { return File(name + ".key"); }

private:
    std::string File(const std::string& name) const { return m_folder.File(name); }

    // -CA and -CAkey make openssl sign with the test CA; with -x509 alone the certificate would
    // sign itself.
    void MakeServer(const std::string& name, const std::string& names) {
        Make({"req",
              "-x509",
              "-newkey",
              "ec",
              "-pkeyopt",
              "ec_paramgen_curve:prime256v1",
              "-nodes",
              "-keyout",
              Key(name),
              "-out",
              Cert(name),
              "-days",
              "2",
              "-subj",
              "/CN=" + name,
              "-CA",
              CaFile(),
              "-CAkey",
              File("ca.key"),
              "-addext",
              names,
              "-addext",
              "basicConstraints=CA:FALSE"});
    }

    // Throws with openssl's output when it fails, so the constructor does not leave an object with
    // half of the files.
    void Make(std::vector<std::string> args) {
        args.insert(args.begin(), "/usr/bin/openssl");
        if (Run(args, File("openssl.log")) != 0)
            throw std::runtime_error("openssl failed: " + CTempDir::ReadFile(File("openssl.log")));
    }

    CTempDir m_folder;
};

}  // namespace mailtest
