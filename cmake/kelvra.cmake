# Shared build helpers.

# Hosted code (the hosted runtime, the compiler, the engine and their tests) runs under the
# sanitizers when KV_SANITIZE is on; whatever links a sanitized library links their runtimes too.
function(kv_hosted target)
  if(KV_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()
