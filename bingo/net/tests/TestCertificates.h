/*
 * Builds P-256 keys and X.509 certificates in memory with OpenSSL and writes them as PEM files for
 * TLS tests. Authority and Issue both go through Make, which signs with the new key itself or with
 * the issuer's; the result is then handed to Write, which stores it beside the authority
 * certificate its owner is to trust. The object owns the folder, so it has to outlive the use of
 * the paths it returns.
 */
#pragma once

#include "bingo/net/TlsContext.h"
#include "engine/tests/TestFolders.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace nettest {

// Keys and certificates made for one test run and written as PEM files to a fresh folder: nothing
// is checked in, and no key outlives the run's folder.
class TestCertificates {
public:
    // Both pointers carry OpenSSL's free functions as deleters, so copies of an Issued share one
    // key and one certificate.
    struct Issued {
        std::shared_ptr<EVP_PKEY> key;
        std::shared_ptr<X509> certificate;
    };

    TestCertificates() : folder_(engine::testing::FreshFolder("tls-certs")) {}
    ~TestCertificates() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // A self-signed authority.
    static Issued Authority(const std::string& name) { return Make(name, nullptr, false); }
    // A certificate that `issuer` signed; `forLoopBack` names 127.0.0.1 as its address.
    static Issued Issue(const Issued& issuer, const std::string& name, bool forLoopBack) {
        return Make(name, &issuer, forLoopBack);
    }

    // Writes the certificate and key as `<name>.crt` and `<name>.key`; the files for one end.
    TlsFiles Write(const std::string& name, const Issued& own, const Issued& authority) const {
        // The authority need not be the one that signed `own`: a test can pair a rogue certificate
        // with the trusted authority.
        TlsFiles files{Path(name + ".crt"), Path(name + ".key"), Path(name + "-authority.crt")};
        WritePem(files.certificate, [&](FILE* f) { return PEM_write_X509(f, own.certificate.get()); });
        // No cipher and no passphrase: the key is written unencrypted.
        WritePem(files.key, [&](FILE* f) {
            return PEM_write_PrivateKey(f, own.key.get(), nullptr, nullptr, 0, nullptr, nullptr);
        });
        WritePem(files.authority, [&](FILE* f) { return PEM_write_X509(f, authority.certificate.get()); });
        return files;
    }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

private:
    static Issued Make(const std::string& name, const Issued* issuer, bool forLoopBack) {
        Issued made;
        made.key.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
        made.certificate.reset(X509_new(), X509_free);
        X509* cert = made.certificate.get();
        if (!made.key || !cert) throw std::runtime_error("cannot make a test key");
        static long serial = 1;
        // Version numbers count from zero, so 2 means X.509 v3, which extensions require.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
        X509_set_pubkey(cert, made.key.get());
        X509_NAME_add_entry_by_txt(X509_get_subject_name(cert), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
        // Without an issuer the certificate signs itself; its subject has to be set by now, since
        // the issuer name is copied from it.
        X509* signer = issuer ? issuer->certificate.get() : cert;
        X509_set_issuer_name(cert, X509_get_subject_name(signer));
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, signer, cert, nullptr, nullptr, 0);
        auto extend = [&](int nid, const char* value) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            if (!ext) throw std::runtime_error("cannot make a test certificate extension");
            // X509_add_ext stores a copy, so the original is freed here.
            X509_add_ext(cert, ext, -1);
            X509_EXTENSION_free(ext);
        };
        extend(NID_basic_constraints, issuer ? "critical,CA:FALSE" : "critical,CA:TRUE");
        extend(NID_key_usage, issuer ? "critical,digitalSignature" : "critical,keyCertSign,cRLSign");
        if (forLoopBack) extend(NID_subject_alt_name, "IP:127.0.0.1");
        EVP_PKEY* signingKey = issuer ? issuer->key.get() : made.key.get();
        // Signing comes last because the signature covers the fields and extensions set before it.
        if (X509_sign(cert, signingKey, EVP_sha256()) == 0) throw std::runtime_error("cannot sign a test certificate");
        return made;
    }

    template <class Writer>
    static void WritePem(const std::string& path, Writer write) {
        FILE* file = std::fopen(path.c_str(), "w");
        if (!file) throw std::runtime_error("cannot write " + path);
        // The file is closed before the result is checked, so a write that reports failure leaves
        // no open handle.
        const int ok = write(file);
        std::fclose(file);
        if (!ok) throw std::runtime_error("cannot write " + path);
    }

    std::filesystem::path folder_;
};

}  // namespace nettest
