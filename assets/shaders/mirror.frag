// The sprite's shape, filled with the reflection that GunReflection has drawn. The tint colours the glass.
uniform sampler2D _ReflectionTex;

void main()
{
    fragColor = texture(_ReflectionTex, vScreen) * texture(_MainTex, vUv).a * vColor;
}
